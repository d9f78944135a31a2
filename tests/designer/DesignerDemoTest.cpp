// The designer on the demo medium: its canvas shows each page as the running menu's window does,
// pixel for pixel, and a move there and back leaves every page file byte for byte as it was.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "ScreenImage.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using driver::Process;
using driver::WaitForTitle;
using screen::CaptureClient;
using screen::Image;

namespace {

// The background music's player is a child window of the menu, no part of the page.
void ExcludeSoundWindows(HWND window, const Image& canvas, Image& shot) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[64] = L"";
        GetClassNameW(child, name, 64);
        if (!IsWindowVisible(child) || _wcsicmp(name, L"MCIWndClass") != 0)
            continue;
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&r), 2);
        for (int y = std::max(0L, r.top); y < std::min<LONG>(shot.height, r.bottom); ++y)
            for (int x = std::max(0L, r.left); x < std::min<LONG>(shot.width, r.right); ++x)
                if (x < canvas.width && y < canvas.height)
                    shot.pixels[static_cast<size_t>(y) * shot.width + x] = canvas.At(x, y);
    }
}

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

struct Designer {
    Process process;
    HWND window = nullptr;
    HWND canvas = nullptr;
};

bool StartDesigner(Designer& designer, const std::wstring& file, const std::wstring& title) {
    if (!designer.process.Start(fixture::BinFolder() + L"\\Designer.exe", L"\"" + file + L"\""))
        return false;
    designer.window = driver::WaitForWindow(designer.process.Id(), title);
    if (!designer.window)
        return false;
    designer.canvas = FindWindowExW(designer.window, nullptr, L"DesignerCanvas", nullptr);
    return designer.canvas != nullptr;
}

void Key(UINT virtualKey) {
    driver::SendKey(virtualKey);
    Sleep(150);
}

void CtrlS() {
    INPUT input[4] = {};
    for (INPUT& i : input)
        i.type = INPUT_KEYBOARD;
    input[0].ki.wVk = VK_CONTROL;
    input[1].ki.wVk = 'S';
    input[2].ki.wVk = 'S';
    input[2].ki.dwFlags = KEYEVENTF_KEYUP;
    input[3].ki.wVk = VK_CONTROL;
    input[3].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(4, input, sizeof(INPUT));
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
        Designer designer;
        ASSERT_TRUE(StartDesigner(designer, demo + L"\\RESOURCE\\" + page.file,
                                  std::wstring(page.file) + L" - Designer"));
        Sleep(500);
        RedrawWindow(designer.canvas, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        Sleep(200);
        const Image canvas = CaptureClient(designer.canvas);
        designer.process.Kill();

        Process menu;
        ASSERT_TRUE(menu.Start(fixture::BinFolder() + L"\\Menu.exe", L"/ROOT=\"" + demo + L"\""));
        HWND window = driver::WaitForWindow(menu.Id(), pages[0].title);
        ASSERT_NE(window, nullptr);
        if (page.button.x >= 0) {
            Sleep(300);
            driver::PostClick(window, page.button.x, page.button.y);
            ASSERT_NE(driver::WaitForWindow(menu.Id(), page.title, 10000), nullptr);
        }
        driver::PostMouseMove(window, 2, 2);
        // A tooltip that was shown and the window's timer that draws the tooltip area's default
        // text are over before the page is captured.
        Sleep(1700);
        for (int wait = 0; wait < 50 && driver::VisibleChild(window, L"MIRO_TooltipWnd"); ++wait)
            Sleep(100);
        driver::PostMouseMove(window, 2, 2);
        Sleep(100);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Sleep(300);
        Image shot = CaptureClient(window);
        ExcludeSoundWindows(window, canvas, shot);
        menu.Kill();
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
        Designer designer;
        const std::wstring title = std::wstring(file) + L" - Designer";
        ASSERT_TRUE(StartDesigner(designer, path, title));
        ASSERT_TRUE(driver::BringToFront(designer.window));
        driver::SendClick(designer.canvas, 1, 1); // the canvas takes the keys
        Sleep(200);
        Key(VK_TAB);
        Key(VK_TAB); // the second object: the first may be locked in place
        Key(VK_RIGHT);
        EXPECT_TRUE(WaitForTitle(designer.window, std::wstring(file) + L"* - Designer"));
        Key(VK_LEFT);
        CtrlS();
        EXPECT_TRUE(WaitForTitle(designer.window, title));
        designer.process.Kill();
        EXPECT_TRUE(fixture::ReadBytes(path) == before) << "the file changed";
    }
}
