// Buttons in the running menu: clicks and the keyboard move between the main page and its sub
// pages inside the one window.
#include "Driver.h"
#include "Fixture.h"

#include <windows.h>

#include <gtest/gtest.h>

using driver::Process;
using fixture::Medium;
using fixture::ProjectText;

namespace {

std::wstring SubmenuButton(int number, int top, const std::wstring& docFile) {
    wchar_t section[16];
    swprintf(section, 16, L"BUTTON-%03d", number);
    return L"[" + std::wstring(section) + L"]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\n" +
           L"POSITION=(10," + std::to_wstring(top) + L",110," + std::to_wstring(top + 30) +
           L")\r\nLINK=LINKTEXT=" + docFile + L"\u00A6FUNC=SUBMENU\u00A6DOC_FILE=" + docFile +
           L"\u00A6\r\n";
}

std::wstring SubPageText(const std::wstring& name, int width, const std::wstring& color,
                         const std::wstring& extra) {
    std::wstring text = ProjectText(name, L"ignored", width, 200, color, extra);
    text.replace(text.find(L"PAGETYPE=MAINPAGE"), 17, L"PAGETYPE=SUBPAGE");
    return text;
}

// A main page with buttons to two sub pages; each sub page has a button back.
void WriteNavigationMedium(const Medium& medium, const std::wstring& mainTitle) {
    medium.AddUtf16(
        L"Menu\\RESOURCE\\START.MENU",
        ProjectText(L"Main", mainTitle, 400, 300, L"(255,255,255)",
                    SubmenuButton(0, 10, L"first.menu") + SubmenuButton(1, 60, L"SECOND.MENU")));
    medium.AddUtf16(L"Menu\\RESOURCE\\FIRST.MENU",
                    SubPageText(L"First", 200, L"(0,0,255)", SubmenuButton(0, 10, L"Back.menu")));
    medium.AddUtf16(L"Menu\\RESOURCE\\SECOND.MENU",
                    SubPageText(L"Second", 900, L"(0,255,0)", SubmenuButton(0, 10, L"Back.menu")));
    // The way back is a page of its own that reads like the main page.
    medium.AddUtf16(
        L"Menu\\RESOURCE\\BACK.MENU",
        ProjectText(L"Main", mainTitle, 400, 300, L"(255,255,255)",
                    SubmenuButton(0, 10, L"first.menu") + SubmenuButton(1, 60, L"SECOND.MENU")));
}

Process StartMenu(const Medium& medium) {
    Process menu;
    EXPECT_TRUE(medium.CopyProgram(L"Menu.exe", L"Menu\\Menu.exe"));
    EXPECT_TRUE(menu.Start(medium.Path(L"Menu\\Menu.exe")));
    return menu;
}

// Waits until the window shows that title; the window stays the same one.
bool WaitForTitle(HWND window, const std::wstring& title) {
    for (int i = 0; i < 200; ++i) {
        if (driver::WindowText(window) == title)
            return true;
        Sleep(50);
    }
    return false;
}

// A pixel of the page away from its buttons, once the new page is painted.
COLORREF BackgroundPixel(HWND window) {
    Sleep(300);
    return driver::ClientPixel(window, 300, 150);
}

} // namespace

TEST(MenuButtons, ClicksMoveBetweenTheMainPageAndTwoSubPages) {
    Medium medium;
    WriteNavigationMedium(medium, L"Navigation");
    Process menu = StartMenu(medium);
    HWND window = driver::WaitForWindow(menu.Id(), L"Navigation");
    ASSERT_NE(window, nullptr);
    const SIZE mainSize = driver::ClientSize(window);

    driver::PostClick(window, 50, 25); // first.menu: the extension in lower case works as well
    ASSERT_TRUE(WaitForTitle(window, L"Navigation - first.menu"));
    EXPECT_EQ(BackgroundPixel(window), RGB(0, 0, 255));
    // A sub page is drawn in the main page's size, whatever its own size says.
    EXPECT_EQ(driver::ClientSize(window).cx, mainSize.cx);
    EXPECT_EQ(driver::ClientSize(window).cy, mainSize.cy);

    driver::PostClick(window, 50, 25);
    ASSERT_TRUE(WaitForTitle(window, L"Navigation"));
    EXPECT_EQ(BackgroundPixel(window), RGB(255, 255, 255));

    driver::PostClick(window, 50, 75);
    ASSERT_TRUE(WaitForTitle(window, L"Navigation - SECOND.MENU"));
    EXPECT_EQ(BackgroundPixel(window), RGB(0, 255, 0));

    driver::PostClick(window, 50, 25);
    ASSERT_TRUE(WaitForTitle(window, L"Navigation"));
    driver::PostKey(window, VK_ESCAPE);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

TEST(MenuButtons, TabWrapsRoundAndReturnRunsTheFocusedButton) {
    Medium medium;
    WriteNavigationMedium(medium, L"");
    Process menu = StartMenu(medium);
    HWND window = driver::WaitForWindow(menu.Id(), L"Kestrane Menu");
    ASSERT_NE(window, nullptr);
    // First, second, and round to the first again.
    for (int i = 0; i < 3; ++i)
        driver::PostKey(window, VK_TAB);
    driver::PostKey(window, VK_RETURN);
    // An empty main title gives the program's name before the sub page's.
    ASSERT_TRUE(WaitForTitle(window, L"Kestrane Menu - first.menu"));
    EXPECT_EQ(BackgroundPixel(window), RGB(0, 0, 255));

    // On the new page no button has the focus: Return closes the window.
    driver::PostKey(window, VK_RETURN);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

TEST(MenuButtons, HoveringShowsTheFloatingTooltipBelowTheButtonForAWhile) {
    Medium medium;
    medium.AddUtf16(L"Menu\\RESOURCE\\START.MENU",
                    ProjectText(L"Main", L"Tooltips", 400, 300, L"(255,255,255)",
                                L"[BUTTON-000]\r\nTYPE=COLOR\r\nPOSITION=(20,20,120,50)\r\n"
                                L"LINK=LINKTEXT=Hover me\u00A6FUNC=SUBMENU\u00A6"
                                L"TOOLTIP=Opens<BR>the manual\u00A6\r\n"));
    Process menu = StartMenu(medium);
    HWND window = driver::WaitForWindow(menu.Id(), L"Tooltips");
    ASSERT_NE(window, nullptr);
    Sleep(300);
    const COLORREF tooltipColour = RGB(255, 255, 225);
    // The tooltip starts at the button's bottom edge; this point lies below the button's 3D frame.
    const int x = 21, y = 60;
    driver::PostMouseMove(window, 60, 35);
    Sleep(400);
    EXPECT_NE(driver::ClientPixel(window, x, y), tooltipColour) << "not before a second";
    bool shown = false;
    for (int i = 0; i < 40 && !shown; ++i) {
        Sleep(50);
        shown = driver::ClientPixel(window, x, y) == tooltipColour;
    }
    EXPECT_TRUE(shown) << "below the button, from its left edge";
    // Leaving the button repaints around it; the tooltip stays on top until its time is up.
    driver::PostMouseMove(window, 300, 200);
    Sleep(200);
    EXPECT_EQ(driver::ClientPixel(window, x, y), tooltipColour);
    bool hidden = false;
    for (int i = 0; i < 80 && shown && !hidden; ++i) {
        Sleep(50);
        hidden = driver::ClientPixel(window, x, y) == RGB(255, 255, 255);
    }
    EXPECT_TRUE(hidden) << "gone about two seconds later";
    driver::PostKey(window, VK_ESCAPE);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

namespace {

// Dark pixels on a row of the tooltip area: text drawn there.
int DarkPixelsInRow(HWND window, int left, int right, int y) {
    int dark = 0;
    for (int x = left; x < right; ++x)
        if (GetGValue(driver::ClientPixel(window, x, y)) < 128)
            ++dark;
    return dark;
}

} // namespace

TEST(MenuButtons, TheTooltipAreaFollowsTheHoveredButtonAndFallsBack) {
    Medium medium;
    medium.AddUtf16(L"Menu\\RESOURCE\\START.MENU",
                    ProjectText(L"Main", L"Tooltip area", 400, 300, L"(255,255,255)",
                                L"[BUTTON-000]\r\nTYPE=COLOR\r\nPOSITION=(20,20,120,50)\r\n"
                                L"LINK=LINKTEXT=Hover me\u00A6FUNC=SUBMENU\u00A6"
                                L"TOOLTIP=WWWWWWWWWW\u00A6\r\n"
                                L"[TOOLTIP]\r\nTOOLTIPEN=1\r\nPOSITION=(200,100,380,140)\r\n"
                                L"TEXT=\r\nTEXTCOLOR=(0,0,0)\r\n"
                                L"FONT=(Arial,-20,0,0,0,700,0,0,0,0,0,0,0,0)\r\n"));
    Process menu = StartMenu(medium);
    HWND window = driver::WaitForWindow(menu.Id(), L"Tooltip area");
    ASSERT_NE(window, nullptr);
    Sleep(300);
    const int row = 112; // through the first line of text
    EXPECT_EQ(DarkPixelsInRow(window, 200, 380, row), 0) << "an empty default text";
    driver::PostMouseMove(window, 60, 35);
    Sleep(300);
    EXPECT_GT(DarkPixelsInRow(window, 200, 380, row), 10) << "the hovered button's tooltip";
    driver::PostMouseMove(window, 300, 250);
    bool cleared = false;
    for (int i = 0; i < 40 && !cleared; ++i) {
        Sleep(100);
        cleared = DarkPixelsInRow(window, 200, 380, row) == 0;
    }
    EXPECT_TRUE(cleared) << "back to the default text once no button is hovered";
    driver::PostKey(window, VK_ESCAPE);
    EXPECT_TRUE(menu.WaitForExit(10000));
}
