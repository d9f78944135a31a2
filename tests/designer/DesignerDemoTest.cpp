// The designer on the demo medium: its canvas shows each page as the running menu's window does,
// pixel for pixel, and a move there and back leaves every page file byte for byte as it was.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"
#include "ScreenImage.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using driver::Chord;
using driver::WaitForTitle;
using screen::CaptureClient;
using screen::Image;
using steps::Designer;
using steps::StartDesigner;

namespace {

// Copies a folder's files and sub folders into target (made by the caller).
bool CopyTree(const std::wstring& source, const std::wstring& target) {
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((source + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    bool ok = true;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        const std::wstring from = source + L"\\" + name, to = target + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ok = ok && CreateDirectoryW(to.c_str(), nullptr) && CopyTree(from, to);
        else
            ok = ok && CopyFileW(from.c_str(), to.c_str(), FALSE);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return ok;
}

} // namespace

// With the grid hidden and nothing selected, the canvas is the menu's window, pixel for pixel.
TEST(DesignerDemo, CanvasEqualsTheRunningMenu) {
    const std::wstring demo = fixture::DemoMenuFolder();
    ASSERT_FALSE(demo.empty());
    struct PageCase {
        const wchar_t* file;
        POINT button; // clicked on the main page to get there; x < 0: the main page
        const wchar_t* title;
    };
    const PageCase pages[] = {
        {L"START.MENU", {-1, -1}, L"Kestrane Menu Demo"},
        {L"STYLES.MENU", {392, 242}, L"Kestrane Menu Demo - Styles.menu"},
        {L"TOOLTIPS.MENU", {568, 242}, L"Kestrane Menu Demo - Tooltips.menu"},
    };
    for (const PageCase& page : pages) {
        SCOPED_TRACE(std::string(page.file, page.file + wcslen(page.file)));
        driver::ParkPointer();
        Designer designer = StartDesigner(demo + L"\\RESOURCE\\" + page.file,
                                          std::wstring(page.file) + L" - Designer");
        ASSERT_NE(designer.canvas, nullptr);
        Sleep(500);
        RedrawWindow(designer.canvas, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        Sleep(200);
        const Image canvas = CaptureClient(designer.canvas);
        designer.process.Kill();

        steps::RunningMenu menu = steps::OpenDemoMenu(demo);
        ASSERT_NE(menu.window, nullptr);
        if (page.button.x >= 0)
            ASSERT_TRUE(steps::ShowDemoPage(menu, page.button, page.title));
        const Image shot = steps::CaptureRestingPage(menu.window, canvas);
        menu.process.Kill();
        EXPECT_EQ(screen::Difference(shot, canvas, "menu", "designer"), "");
    }
}

// A move by one pixel and back, then a save, gives every demo page file its bytes back.
TEST(DesignerDemo, MoveThereAndBackKeepsEveryFileByteForByte) {
    const std::wstring demo = fixture::DemoMenuFolder();
    ASSERT_FALSE(demo.empty());
    fixture::Medium medium;
    ASSERT_TRUE(CopyTree(demo, medium.Root()));
    for (const wchar_t* file :
         {L"START.MENU", L"STYLES.MENU", L"TOOLTIPS.MENU", L"LISTS.MENU", L"FUNCTIONS.MENU"}) {
        SCOPED_TRACE(std::string(file, file + wcslen(file)));
        const std::wstring path = medium.Path(std::wstring(L"RESOURCE\\") + file);
        const std::string before = fixture::ReadBytes(path);
        ASSERT_FALSE(before.empty());
        const std::wstring title = std::wstring(file) + L" - Designer";
        Designer designer = StartDesigner(path, title);
        ASSERT_NE(designer.canvas, nullptr);
        ASSERT_TRUE(driver::BringToFront(designer.window));
        driver::SendClick(designer.canvas, 1, 1); // the canvas takes the keys
        Sleep(200);
        Chord(0, VK_TAB);
        Chord(0, VK_TAB); // the second object: the first may be locked in place
        Chord(0, VK_RIGHT);
        EXPECT_TRUE(WaitForTitle(designer.window, std::wstring(file) + L"* - Designer"));
        Chord(0, VK_LEFT);
        steps::Save(designer, title);
        designer.process.Kill();
        EXPECT_TRUE(fixture::ReadBytes(path) == before) << "the file changed";
    }
}
