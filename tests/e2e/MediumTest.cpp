// What menupack.exe makes for a designer, run for real: a project from each built-in template
// opens in Menu.exe, and a medium laid out by "menupack medium" (loose, packed, single) starts its
// menu from Start.exe as Windows would start an inserted medium.
#include "Driver.h"
#include "Fixture.h"

#include <windows.h>

#include <gtest/gtest.h>

using driver::Process;
using fixture::Medium;

namespace {

const wchar_t kLauncherCaption[] = L"Start - Kestrane Menu";
constexpr int kPageWidth = 640;
constexpr int kPageHeight = 420;

// Runs menupack.exe with the arguments; its exit code, or -1 when it did not end in time.
long Menupack(const std::wstring& arguments) {
    Process pack;
    if (!pack.Start(fixture::BinFolder() + L"\\menupack.exe", arguments) ||
        !pack.WaitForExit(60000))
        return -1;
    return static_cast<long>(pack.ExitCode());
}

std::wstring Quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

// The colour of a pixel of a 24-bit bottom-up BMP file.
COLORREF BmpPixel(const std::wstring& path, int x, int y) {
    const std::string bytes = fixture::ReadBytes(path);
    const int width = kPageWidth;
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    const size_t at = 54 + (kPageHeight - 1 - y) * stride + static_cast<size_t>(x) * 3;
    if (bytes.size() < at + 3)
        return CLR_INVALID;
    const auto byte = [&](size_t i) { return static_cast<BYTE>(bytes[i]); };
    return RGB(byte(at + 2), byte(at + 1), byte(at));
}

// The menu window shows the page at the size of its background picture, drawn beneath the
// objects: a pixel above the heading is the picture's own.
void ExpectPageShown(HWND window, const std::wstring& background, const std::wstring& what) {
    const SIZE size = driver::ClientSize(window);
    EXPECT_EQ(size.cx, kPageWidth) << what;
    EXPECT_EQ(size.cy, kPageHeight) << what;
    const COLORREF expected = BmpPixel(background, 330, 10);
    EXPECT_EQ(driver::WaitForClientPixel(window, 330, 10, expected), expected) << what;
}

// Closes a menu window with Escape, as a user would; ends its process if it stays.
void CloseMenu(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    driver::PostKey(window, VK_ESCAPE);
    for (int i = 0; i < 200 && IsWindow(window); ++i)
        Sleep(50);
    if (IsWindow(window)) {
        ADD_FAILURE() << "the menu did not close on Escape";
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, processId)) {
            TerminateProcess(process, 1);
            CloseHandle(process);
        }
    }
}

} // namespace

TEST(Medium, EachTemplateOpensInTheMenu) {
    for (const wchar_t* name : {L"single", L"subpages", L"installer"}) {
        Medium medium;
        const std::wstring title = std::wstring(L"Template ") + name;
        ASSERT_EQ(Menupack(L"new " + Quoted(medium.Path(L"project")) + L" --template " + name +
                           L" --title " + Quoted(title)),
                  0)
            << name;
        ASSERT_TRUE(medium.CopyProgram(L"Menu.exe", L"project\\Menu.exe"));
        Process menu;
        ASSERT_TRUE(menu.Start(medium.Path(L"project\\Menu.exe")));
        if (std::wstring(name) == L"installer") {
            // The agreement comes first; accepting it opens the menu.
            HWND agreement = driver::WaitForWindow(menu.Id(), L"Agreement");
            ASSERT_NE(agreement, nullptr);
            const std::wstring shown = driver::ControlText(agreement, 2000);
            EXPECT_NE(shown.find(L"Licence agreement"), std::wstring::npos) << shown;
            PostMessageW(GetDlgItem(agreement, 1004), BM_CLICK, 0, 0);
            Sleep(300);
            driver::ClickControl(agreement, IDOK);
        }
        HWND window = driver::WaitForWindow(menu.Id(), title);
        ASSERT_NE(window, nullptr) << name;
        ExpectPageShown(window, medium.Path(L"project\\RESOURCE\\background.bmp"), name);
        CloseMenu(window);
        EXPECT_TRUE(menu.WaitForExit(10000)) << name;
    }
}

TEST(Medium, StartExeOfALaidOutMediumStartsItsMenu) {
    for (const wchar_t* layout : {L"loose", L"packed", L"single"}) {
        Medium medium;
        const std::wstring title = std::wstring(L"Medium ") + layout;
        ASSERT_EQ(Menupack(L"new " + Quoted(medium.Path(L"project")) +
                           L" --template subpages --title " + Quoted(title)),
                  0);
        ASSERT_EQ(Menupack(L"medium " + Quoted(medium.Path(L"project")) + L" " +
                           Quoted(medium.Path(L"disc")) + L" --layout " + layout + L" --programs " +
                           Quoted(fixture::BinFolder())),
                  0)
            << layout;
        Process start;
        ASSERT_TRUE(start.Start(medium.Path(L"disc\\Start.exe")));
        // The launcher read the label from the medium's Autorun.inf.
        HWND launcher = driver::WaitForWindow(start.Id(), kLauncherCaption);
        ASSERT_NE(launcher, nullptr) << layout;
        EXPECT_EQ(driver::ControlText(GetWindow(launcher, GW_CHILD), 1000), title) << layout;
        HWND window = driver::WaitForWindow(0, title, 30000);
        ASSERT_NE(window, nullptr) << layout;
        DWORD menuProcess = 0;
        GetWindowThreadProcessId(window, &menuProcess);
        EXPECT_NE(menuProcess, start.Id()) << layout;
        ExpectPageShown(window, medium.Path(L"project\\RESOURCE\\background.bmp"), layout);
        CloseMenu(window);
        EXPECT_TRUE(start.WaitForExit(20000)) << layout;
    }
}
