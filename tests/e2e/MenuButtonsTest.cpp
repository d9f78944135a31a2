// Buttons in the running menu: clicks and the keyboard move between the main page and its sub
// pages inside the one window.
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"

#include <windows.h>

#include <gtest/gtest.h>

using fixture::Medium;
using fixture::ProjectText;
using steps::CloseMenu;
using steps::OpenMenu;
using steps::OpenMenuOnPage;
using steps::RunningMenu;

namespace {

std::wstring SubmenuButton(int number, int top, const std::wstring& docFile) {
    return fixture::ButtonSection(number, 10, top, 110, top + 30, L"(200,200,200)",
                                  L"LINK=LINKTEXT=" + docFile +
                                      L"\u00A6FUNC=SUBMENU\u00A6DOC_FILE=" + docFile +
                                      L"\u00A6\r\n");
}

std::wstring SubPageText(const std::wstring& name, int width, const std::wstring& color,
                         const std::wstring& extra) {
    return fixture::SubPageText(name, L"ignored", width, 200, color, extra);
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

// How long a click or a key may take to show another page in the window.
constexpr DWORD kPageSwitch = 10000;

// A pixel of the page away from its buttons, once the new page is painted.
COLORREF BackgroundPixel(HWND window) {
    Sleep(300);
    return driver::ClientPixel(window, 300, 150);
}

} // namespace

TEST(MenuButtons, ClicksMoveBetweenTheMainPageAndTwoSubPages) {
    Medium medium;
    WriteNavigationMedium(medium, L"Navigation");
    RunningMenu menu = OpenMenu(medium, L"Navigation");
    ASSERT_NE(menu.window, nullptr);
    const SIZE mainSize = driver::ClientSize(menu.window);

    driver::PostClick(menu.window, 50, 25); // first.menu: the extension in lower case works as well
    ASSERT_TRUE(driver::WaitForTitle(menu.window, L"Navigation - first.menu", kPageSwitch));
    EXPECT_EQ(BackgroundPixel(menu.window), RGB(0, 0, 255));
    // A sub page is drawn in the main page's size, whatever its own size says.
    EXPECT_EQ(driver::ClientSize(menu.window).cx, mainSize.cx);
    EXPECT_EQ(driver::ClientSize(menu.window).cy, mainSize.cy);

    driver::PostClick(menu.window, 50, 25);
    ASSERT_TRUE(driver::WaitForTitle(menu.window, L"Navigation", kPageSwitch));
    EXPECT_EQ(BackgroundPixel(menu.window), RGB(255, 255, 255));

    driver::PostClick(menu.window, 50, 75);
    ASSERT_TRUE(driver::WaitForTitle(menu.window, L"Navigation - SECOND.MENU", kPageSwitch));
    EXPECT_EQ(BackgroundPixel(menu.window), RGB(0, 255, 0));

    driver::PostClick(menu.window, 50, 25);
    ASSERT_TRUE(driver::WaitForTitle(menu.window, L"Navigation", kPageSwitch));
    CloseMenu(menu);
}

TEST(MenuButtons, TabWrapsRoundAndReturnRunsTheFocusedButton) {
    Medium medium;
    WriteNavigationMedium(medium, L"");
    RunningMenu menu = OpenMenu(medium, L"Kestrane Menu");
    ASSERT_NE(menu.window, nullptr);
    // First, second, and round to the first again.
    for (int i = 0; i < 3; ++i)
        driver::PostKey(menu.window, VK_TAB);
    driver::PostKey(menu.window, VK_RETURN);
    // An empty main title gives the program's name before the sub page's.
    ASSERT_TRUE(driver::WaitForTitle(menu.window, L"Kestrane Menu - first.menu", kPageSwitch));
    EXPECT_EQ(BackgroundPixel(menu.window), RGB(0, 0, 255));

    // On the new page no button has the focus: Return closes the window.
    driver::PostKey(menu.window, VK_RETURN);
    EXPECT_TRUE(menu.process.WaitForExit(10000));
}

TEST(MenuButtons, HoveringShowsTheFloatingTooltipBelowTheButtonForAWhile) {
    Medium medium;
    RunningMenu menu =
        OpenMenuOnPage(medium,
                       ProjectText(L"Main", L"Tooltips", 400, 300, L"(255,255,255)",
                                   L"[BUTTON-000]\r\nTYPE=COLOR\r\nPOSITION=(20,20,120,50)\r\n"
                                   L"LINK=LINKTEXT=Hover me\u00A6FUNC=SUBMENU\u00A6"
                                   L"TOOLTIP=Opens<BR>the manual\u00A6\r\n"),
                       L"Tooltips");
    ASSERT_NE(menu.window, nullptr);
    Sleep(300);
    const COLORREF tooltipColour = RGB(255, 255, 225);
    // The tooltip starts at the button's bottom edge; this point lies below the button's 3D frame.
    const int x = 21, y = 60;
    driver::PostMouseMove(menu.window, 60, 35);
    Sleep(400);
    EXPECT_NE(driver::ClientPixel(menu.window, x, y), tooltipColour) << "not before a second";
    bool shown = false;
    for (int i = 0; i < 40 && !shown; ++i) {
        Sleep(50);
        shown = driver::ClientPixel(menu.window, x, y) == tooltipColour;
    }
    EXPECT_TRUE(shown) << "below the button, from its left edge";
    // Leaving the button repaints around it; the tooltip stays on top until its time is up.
    driver::PostMouseMove(menu.window, 300, 200);
    Sleep(200);
    EXPECT_EQ(driver::ClientPixel(menu.window, x, y), tooltipColour);
    bool hidden = false;
    for (int i = 0; i < 80 && shown && !hidden; ++i) {
        Sleep(50);
        hidden = driver::ClientPixel(menu.window, x, y) == RGB(255, 255, 255);
    }
    EXPECT_TRUE(hidden) << "gone about two seconds later";
    CloseMenu(menu);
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
    RunningMenu menu =
        OpenMenuOnPage(medium,
                       ProjectText(L"Main", L"Tooltip area", 400, 300, L"(255,255,255)",
                                   L"[BUTTON-000]\r\nTYPE=COLOR\r\nPOSITION=(20,20,120,50)\r\n"
                                   L"LINK=LINKTEXT=Hover me\u00A6FUNC=SUBMENU\u00A6"
                                   L"TOOLTIP=WWWWWWWWWW\u00A6\r\n"
                                   L"[TOOLTIP]\r\nTOOLTIPEN=1\r\nPOSITION=(200,100,380,140)\r\n"
                                   L"TEXT=\r\nTEXTCOLOR=(0,0,0)\r\n"
                                   L"FONT=(Arial,-20,0,0,0,700,0,0,0,0,0,0,0,0)\r\n"),
                       L"Tooltip area");
    ASSERT_NE(menu.window, nullptr);
    Sleep(300);
    const int row = 112; // through the first line of text
    EXPECT_EQ(DarkPixelsInRow(menu.window, 200, 380, row), 0) << "an empty default text";
    driver::PostMouseMove(menu.window, 60, 35);
    Sleep(300);
    EXPECT_GT(DarkPixelsInRow(menu.window, 200, 380, row), 10) << "the hovered button's tooltip";
    driver::PostMouseMove(menu.window, 300, 250);
    bool cleared = false;
    for (int i = 0; i < 40 && !cleared; ++i) {
        Sleep(100);
        cleared = DarkPixelsInRow(menu.window, 200, 380, row) == 0;
    }
    EXPECT_TRUE(cleared) << "back to the default text once no button is hovered";
    CloseMenu(menu);
}
