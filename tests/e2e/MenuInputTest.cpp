// The running menu under real input (SendInput): what a click or a key reaches while a box is
// open, and which button's popup menu or list box the keyboard works on.
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"
#include "Steps.h"

#include <windows.h>

#include <gtest/gtest.h>

using fixture::Medium;
using fixture::ProjectText;
using steps::CloseMenu;
using steps::RunningMenu;

namespace {

// A button 190 x 30 pixels at (10, top) with its link; extra lines go into its section.
std::wstring Button(int number, int top, const std::wstring& link,
                    const std::wstring& extra = L"") {
    return fixture::ButtonSection(number, 10, top, 200, top + 30, L"(200,200,200)",
                                  L"LINK=LINKTEXT=Button\u00A6" + link + L"\r\n" + extra);
}

// The menu on the page, painted and in front: real input goes where the page shows.
RunningMenu OpenForInput(const Medium& medium, const std::wstring& page, const wchar_t* title) {
    RunningMenu menu = steps::OpenMenuOnPage(medium, page, title);
    steps::ReadyForInput(menu, {300, 300}, RGB(255, 255, 255));
    return menu;
}

// The text of the message box the menu shows next; the box is closed with OK.
std::wstring NextMessageText(const RunningMenu& menu) {
    return steps::CloseMessageBox(menu.process.Id(), 10000).text;
}

} // namespace

// The box that says a document is missing belongs to the menu window: while it is open, a click
// on another button of the page does nothing (it ran inside the box before and could switch the
// page under the button whose click was still being handled).
TEST(MenuInput, AFileMessageHoldsTheMenuUntilItIsClosed) {
    Medium medium;
    // The sub-page button lies far below the middle of the screen, where the box appears.
    const std::wstring page =
        ProjectText(L"Main", L"Boxes", 900, 700, L"(255,255,255)",
                    Button(0, 10,
                           L"FUNC=OPENDOC\u00A6DOC_FILE=%CURRENTDIR%\\missing.pdf\u00A6"
                           L"ERROR_FILE=%INTERN%\u00A6") +
                        Button(1, 620, L"FUNC=SUBMENU\u00A6DOC_FILE=sub.menu\u00A6"));
    ASSERT_TRUE(medium.AddUtf16(L"Menu\\RESOURCE\\SUB.MENU",
                                fixture::SubPageText(L"Sub", L"", 900, 700, L"(0,0,255)")));
    RunningMenu menu = OpenForInput(medium, page, L"Boxes");
    ASSERT_NE(menu.window, nullptr);

    driver::SendClick(menu.window, 100, 25);
    HWND box = driver::WaitForMessageBox(menu.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(driver::ControlText(box, 0xFFFF).find(L"missing.pdf"), std::wstring::npos);
    EXPECT_EQ(GetWindow(box, GW_OWNER), menu.window);
    EXPECT_FALSE(IsWindowEnabled(menu.window));

    driver::SendClick(menu.window, 100, 635);
    Sleep(1500);
    EXPECT_EQ(driver::WindowText(menu.window), L"Boxes") << "the page changed behind the box";
    EXPECT_TRUE(IsWindow(box));
    // Nor does the sub-page button's command (5001) when it reaches the window some other way:
    // not now, and not once the box is closed.
    PostMessageW(menu.window, WM_COMMAND, 5001, 0);
    Sleep(500);

    EXPECT_TRUE(driver::ClickControl(box, IDOK));
    driver::WaitUntilGone(box, 5000);
    Sleep(1000);
    EXPECT_EQ(driver::WindowText(menu.window), L"Boxes") << "a function ran inside another";
    ASSERT_TRUE(menu.process.Running());
    EXPECT_TRUE(IsWindowEnabled(menu.window));
    driver::BringToFront(menu.window);
    driver::SendClick(menu.window, 100, 635);
    EXPECT_TRUE(driver::WaitForTitle(menu.window, L"Boxes - sub.menu"));
    CloseMenu(menu);
}

// Return on a focused button works with that button's popup menu or list box, whichever button
// was clicked last.
TEST(MenuInput, ReturnUsesTheFocusedButtonsPopupMenuAndListBox) {
    Medium medium;
    medium.AddAnsi(L"Menu\\C\\c.txt", "c");
    medium.AddAnsi(L"Menu\\D\\d.txt", "d");
    const auto popup = [](const wchar_t* text) {
        return L"OPTION=POPUPMENU\r\nItem-00=TEXT=Item\u00B6FUNC=MESSAGEBOX\u00B6PARAM_FILE=" +
               std::wstring(text) + L"\u00B6\r\n";
    };
    const auto list = [](const wchar_t* folder, int top) {
        return L"OPTION=LISTBOX\r\nLISTBOX=POSITION=(220," + std::to_wstring(top) + L",480," +
               std::to_wstring(top + 80) + L")\u00B6FOLDER=%CURRENTDIR%\\" + folder +
               L"\u00B6FILETYPE=txt\u00B6\r\n";
    };
    const std::wstring listLink = L"FUNC=MESSAGEBOX\u00A6PARAM_FILE=%LISTBOX%\u00A6";
    const std::wstring page = ProjectText(L"Main", L"Keys", 500, 400, L"(255,255,255)",
                                          Button(0, 10, L"FUNC=UNDEF\u00A6", popup(L"from A")) +
                                              Button(1, 60, L"FUNC=UNDEF\u00A6", popup(L"from B")) +
                                              Button(2, 110, listLink, list(L"C", 10)) +
                                              Button(3, 160, listLink, list(L"D", 100)));
    RunningMenu menu = OpenForInput(medium, page, L"Keys");
    ASSERT_NE(menu.window, nullptr);

    // A's popup menu opens under the mouse and is left with Escape.
    driver::SendClick(menu.window, 100, 25);
    Sleep(500);
    driver::SendKey(VK_ESCAPE);
    Sleep(300);
    // Tab to the second button, Return opens its popup menu, Return on its first item.
    driver::SendKey(VK_TAB);
    driver::SendKey(VK_TAB);
    driver::SendKey(VK_RETURN);
    Sleep(500);
    driver::SendKey(VK_DOWN);
    driver::SendKey(VK_RETURN);
    EXPECT_EQ(NextMessageText(menu), L"from B");

    // C runs on its own file when clicked; D, reached with Tab, on its own file.
    driver::SendClick(menu.window, 100, 125);
    EXPECT_EQ(NextMessageText(menu), medium.Path(L"Menu\\C\\c.txt"));
    driver::BringToFront(menu.window);
    driver::SendKey(VK_TAB);
    driver::SendKey(VK_TAB);
    driver::SendKey(VK_RETURN);
    EXPECT_EQ(NextMessageText(menu), medium.Path(L"Menu\\D\\d.txt"));

    CloseMenu(menu);
}
