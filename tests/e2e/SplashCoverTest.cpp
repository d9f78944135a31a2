// What comes before and around the menu window: the splash screen and the desktop cover.
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"

#include <windows.h>

#include <gtest/gtest.h>

using driver::Process;
using fixture::Medium;
using fixture::ProjectText;

namespace {

// The menu on a framed page with the extra lines (the sections of what comes around it).
Process StartFramedMenu(const Medium& medium, const std::wstring& extra) {
    EXPECT_TRUE(medium.AddUtf16(
        fixture::kStartPage, ProjectText(L"Main", L"Framed menu", 300, 200, L"(0,0,255)", extra)));
    return steps::StartMenu(medium);
}

// The visible window of the process whose client area has that size, or null.
HWND VisibleWindowOfSize(DWORD process, int width, int height) {
    for (HWND window : driver::WindowsOf(process)) {
        SIZE size = driver::ClientSize(window);
        if (IsWindowVisible(window) && size.cx == width && size.cy == height)
            return window;
    }
    return nullptr;
}

HWND WaitForWindowOfSize(DWORD process, int width, int height, DWORD milliseconds = 15000) {
    for (DWORD waited = 0; waited < milliseconds; waited += 20) {
        if (HWND window = VisibleWindowOfSize(process, width, height))
            return window;
        Sleep(20);
    }
    return nullptr;
}

} // namespace

TEST(SplashScreen, ShowsThePictureThenClosesByItselfAndTheMenuOpens) {
    Medium medium;
    medium.AddFile(L"Menu\\RESOURCE\\splash.bmp", fixture::PlainBmp(240, 120, RGB(200, 30, 30)));
    Process menu = StartFramedMenu(medium, L"[SPLASHSCREEN]\r\nENABLE=1\r\n"
                                           L"BGIMAGEFILE=%CURRENTDIR%\\RESOURCE\\splash.bmp\r\n"
                                           L"AUTOCLOSE=1\r\nDURATION=1\r\n");
    HWND splash = WaitForWindowOfSize(menu.Id(), 240, 120);
    ASSERT_NE(splash, nullptr) << "a window as large as the picture";
    const DWORD shown = GetTickCount();
    EXPECT_EQ(driver::WaitForClientPixel(splash, 120, 60, RGB(200, 30, 30), 1500),
              RGB(200, 30, 30));
    HWND ok = GetDlgItem(splash, IDOK);
    EXPECT_TRUE(ok == nullptr || !IsWindowVisible(ok)) << "auto-close hides the OK button";
    // A duration of 1 second is raised to 2.
    HWND window = driver::WaitForWindow(menu.Id(), L"Framed menu");
    ASSERT_NE(window, nullptr);
    const DWORD elapsed = GetTickCount() - shown;
    EXPECT_GE(elapsed, 1700u);
    EXPECT_LE(elapsed, 4000u);
    EXPECT_FALSE(IsWindow(splash) && IsWindowVisible(splash));
    driver::PostKey(window, VK_ESCAPE);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

TEST(SplashScreen, WithoutAutoCloseTheOkButtonSitsBelowThePicture) {
    Medium medium;
    medium.AddFile(L"Menu\\RESOURCE\\splash.bmp", fixture::PlainBmp(240, 120, RGB(200, 30, 30)));
    Process menu = StartFramedMenu(medium, L"[SPLASHSCREEN]\r\nENABLE=1\r\n"
                                           L"BGIMAGEFILE=%CURRENTDIR%\\RESOURCE\\splash.bmp\r\n"
                                           L"AUTOCLOSE=0\r\nDURATION=30\r\n");
    HWND splash = WaitForWindowOfSize(menu.Id(), 240, 120);
    ASSERT_NE(splash, nullptr);
    HWND ok = GetDlgItem(splash, IDOK);
    ASSERT_NE(ok, nullptr);
    RECT button{};
    GetWindowRect(ok, &button);
    MapWindowPoints(nullptr, splash, reinterpret_cast<POINT*>(&button), 2);
    const int width = button.right - button.left, height = button.bottom - button.top;
    EXPECT_EQ(button.left, (240 - width) / 2);
    EXPECT_EQ(button.top, 120 - height - 10);
    EXPECT_TRUE(driver::ClickControl(splash, IDOK));
    HWND window = driver::WaitForWindow(menu.Id(), L"Framed menu", 5000);
    ASSERT_NE(window, nullptr) << "OK closes the splash screen at once";
    driver::PostKey(window, VK_ESCAPE);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

TEST(SplashScreen, AMissingPictureShowsNoSplash) {
    Medium medium;
    Process menu = StartFramedMenu(medium, L"[SPLASHSCREEN]\r\nENABLE=1\r\n"
                                           L"BGIMAGEFILE=%CURRENTDIR%\\RESOURCE\\missing.bmp\r\n");
    HWND window = driver::WaitForWindow(menu.Id(), L"Framed menu", 5000);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(driver::WindowsOf(menu.Id()).size(), 1u);
    driver::PostKey(window, VK_ESCAPE);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

TEST(DesktopCover, FillsTheWorkAreaBehindTheMenuAndClosesWithIt) {
    Medium medium;
    Process menu = StartFramedMenu(medium, L"[DESKTOP]\r\nENABLE=1\r\nBGCOLOR=(0,0,0)\r\n");
    HWND window = driver::WaitForWindow(menu.Id(), L"Framed menu");
    ASSERT_NE(window, nullptr);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    HWND cover = VisibleWindowOfSize(menu.Id(), work.right - work.left, work.bottom - work.top);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(driver::WaitForClientPixel(cover, 5, 5, RGB(0, 0, 0)), RGB(0, 0, 0));
    EXPECT_EQ(driver::WindowText(cover), L"Framed menu") << "the cover mirrors the menu's title";
    // The menu is above the cover.
    RECT menuRect = driver::WindowRect(window);
    POINT centre{(menuRect.left + menuRect.right) / 2, (menuRect.top + menuRect.bottom) / 2};
    EXPECT_EQ(GetAncestor(WindowFromPoint(centre), GA_ROOT), window);
    driver::PostKey(window, VK_ESCAPE);
    EXPECT_TRUE(menu.WaitForExit(10000)) << "closing the menu closes the cover and ends";
}
