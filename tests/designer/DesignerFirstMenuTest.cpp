// A first menu, made as a new designer makes it, by real input only: a project from a template,
// three buttons placed, linked (a web address, a sub page) and captioned, lined up and made the
// same size, a sub page with a button back, every key checked in the saved files; then a packed
// medium built and its Start.exe started, and the built menu going to the sub page and back.
#include "DesignerLinkSteps.h"
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "GridSteps.h"
#include "MediumSteps.h"
#include "MenuSteps.h"
#include "PagesSteps.h"
#include "ProjectSteps.h"
#include "edit/LinkEdit.h"
#include "programs/designer/LinkResource.h"
#include "programs/designer/PagesResource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using driver::Chord;
using driver::WaitForTitle;
using steps::Click;
using steps::CtrlClick;
using steps::Designer;
using steps::DoubleClick;
using steps::MenuKeys;
using steps::TypeInto;
using steps::WrittenValue;

namespace {

constexpr DWORD kTitleWait = 10000;
const wchar_t kMainTitle[] = L"START.MENU - Designer";
const wchar_t kSubTitle[] = L"More.MENU - Designer";

RECT WrittenRect(const std::wstring& file, const std::wstring& section) {
    RECT r{-1, -1, -1, -1};
    swscanf(WrittenValue(file, section, L"POSITION").c_str(), L"(%ld,%ld,%ld,%ld)", &r.left, &r.top,
            &r.right, &r.bottom);
    return r;
}

std::wstring RectText(const RECT& r) {
    return L"(" + std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"," +
           std::to_wstring(r.right) + L"," + std::to_wstring(r.bottom) + L")";
}

// Insert > Button after a click at the place, then the new button dragged until its top left
// corner is there; its rectangle as saved.
RECT InsertButtonAt(const Designer& designer, const std::wstring& file, const std::wstring& section,
                    POINT at, const std::wstring& cleanTitle) {
    Click(designer.canvas, at.x, at.y);
    MenuKeys('I', 'B');
    steps::Save(designer, cleanTitle);
    RECT r = WrittenRect(file, section);
    if (r.left != at.x || r.top != at.y) {
        driver::Drag(designer.canvas, r.left + 12, r.top + 12, at.x - r.left, at.y - r.top);
        steps::Save(designer, cleanTitle);
        r = WrittenRect(file, section);
    }
    return r;
}

struct EndStartedPrograms {
    const Designer& designer;
    ~EndStartedPrograms() {
        if (designer.process.Id())
            project_steps::EndStartedPrograms(designer.process.Id());
    }
};

} // namespace

TEST(DesignerFirstMenu, FromTemplateToAPackedMediumByRealInput) {
    fixture::Medium medium;
    Designer designer;
    const EndStartedPrograms endPrograms{designer};
    designer.window = driver::StartWithWindow(
        designer.process, fixture::BinFolder() + L"\\Designer.exe", L"", L"Designer");
    ASSERT_NE(designer.window, nullptr);
    // Without a project the designer asks for one; a new one is made instead.
    ASSERT_NE(project_steps::WaitForDialog(designer.process.Id(), nullptr, 30000), nullptr);
    Sleep(500);
    Chord(0, VK_ESCAPE);
    const std::wstring folder = medium.Path(L"First");
    ASSERT_TRUE(project_steps::NewProjectThroughDialog(designer.process.Id(), designer.window, 0,
                                                       L"First menu", folder));
    ASSERT_TRUE(WaitForTitle(designer.window, kMainTitle, kTitleWait));
    designer.canvas = FindWindowExW(designer.window, nullptr, L"DesignerCanvas", nullptr);
    ASSERT_NE(designer.canvas, nullptr);
    const std::wstring main = folder + L"\\RESOURCE\\START.MENU";
    const std::wstring more = folder + L"\\RESOURCE\\More.MENU";

    // Three buttons over the template's picture, one under the other, not yet in line; the
    // third one made larger by its corner grip.
    const RECT first = InsertButtonAt(designer, main, L"BUTTON-004", {360, 130}, kMainTitle);
    ASSERT_EQ(first.left, 360);
    const LONG width = first.right - first.left, height = first.bottom - first.top;
    InsertButtonAt(designer, main, L"BUTTON-005", {375, 180}, kMainTitle);
    const RECT third = InsertButtonAt(designer, main, L"BUTTON-006", {365, 230}, kMainTitle);
    Click(designer.canvas, third.left + 10, third.top + 10);
    driver::Drag(designer.canvas, third.right, third.bottom, 24, 6);
    steps::Save(designer, kMainTitle);
    ASSERT_EQ(RectText(WrittenRect(main, L"BUTTON-006")),
              RectText({365, 230, third.right + 24, third.bottom + 6}));
    // A new button shows its caption from its link, and has no TEXT of its own.
    EXPECT_EQ(WrittenValue(main, L"BUTTON-004", L"LINK"), L"LINKTEXT=Button\u00A6");
    EXPECT_EQ(WrittenValue(main, L"BUTTON-004", L"TEXT"), L"(none)");

    // Lined up on the first one clicked and made its size.
    Click(designer.canvas, 370, 140);
    CtrlClick(designer.canvas, 385, 190);
    CtrlClick(designer.canvas, 375, 240);
    Chord(VK_CONTROL, VK_LEFT); // Arrange > Align lefts
    ASSERT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer", kTitleWait));
    MenuKeys('A', 'S'); // Arrange > Same size
    steps::Save(designer, kMainTitle);
    EXPECT_EQ(RectText(WrittenRect(main, L"BUTTON-004")),
              RectText({360, 130, 360 + width, 130 + height}));
    EXPECT_EQ(RectText(WrittenRect(main, L"BUTTON-005")),
              RectText({360, 180, 360 + width, 180 + height}));
    EXPECT_EQ(RectText(WrittenRect(main, L"BUTTON-006")),
              RectText({360, 230, 360 + width, 230 + height}));

    // The first opens a web address; its caption is typed on the canvas, its tooltip in the
    // property grid.
    Click(designer.canvas, 390, 400); // away from the buttons
    HWND dialog = OpenLinkEditor(designer.window, designer.canvas, designer.process.Id(), 370, 140);
    ASSERT_NE(dialog, nullptr);
    ChooseLinkFunction(dialog, kLinkChoiceWebAddress);
    TypeInto(dialog, IDC_LINK_EDIT0, L"https://example.org/");
    steps::ClickControl(dialog, IDOK);
    ASSERT_TRUE(driver::WaitUntilGone(dialog));
    driver::BringToFront(designer.window);
    DoubleClick(designer.canvas, 370, 140);
    const HWND words = steps::WordsBox(designer.canvas);
    ASSERT_NE(words, nullptr) << "a double click edits the caption on the canvas";
    EXPECT_EQ(driver::ControlText(words), L"Button");
    driver::Type(L"Our site");
    Chord(0, VK_RETURN);
    ASSERT_NE(steps::OpenGridRow(designer, L"Tooltip"), nullptr);
    driver::Type(L"Opens our site");
    Chord(0, VK_RETURN);
    steps::Save(designer, kMainTitle);
    EXPECT_EQ(WrittenValue(main, L"BUTTON-004", L"LINK"),
              L"LINKTEXT=Our site\u00A6FUNC=OPENDOC\u00A6DOC_FILE=https://example.org/\u00A6"
              L"ERROR_FILE=%INTERN%\u00A6TOOLTIP=Opens our site\u00A6");

    // A sub page with a button back to the main page.
    steps::Save(designer, kMainTitle);
    PagesDesigner pages;
    pages.window = designer.window;
    pages.canvas = designer.canvas;
    pages.pages = GetDlgItem(designer.window, IDC_PAGES);
    ASSERT_TRUE(AddPageThroughDialog(pages, L"More", kSubTitle));
    const RECT back = InsertButtonAt(designer, more, L"BUTTON-000", {40, 40}, kSubTitle);
    dialog = OpenLinkEditor(designer.window, designer.canvas, designer.process.Id(), 50, 50);
    ASSERT_NE(dialog, nullptr);
    ChooseLinkFunction(dialog, kLinkChoiceMainPage);
    TypeInto(dialog, IDC_LINK_CAPTION, L"Back");
    steps::ClickControl(dialog, IDOK);
    ASSERT_TRUE(driver::WaitUntilGone(dialog));
    steps::Save(designer, kSubTitle);
    EXPECT_EQ(WrittenValue(more, L"BUTTON-000", L"LINK"),
              L"LINKTEXT=Back\u00A6FUNC=SUBMENU\u00A6DOC_FILE=START.MENU\u00A6");

    // The second goes to the sub page; its caption is typed in the grid.
    ASSERT_TRUE(ClickPageRow(pages, 0, kMainTitle));
    Click(designer.canvas, 385, 190);
    ASSERT_TRUE(LinkSelectedButtonToPage(designer.window, designer.process.Id(), L"More.MENU"));
    ASSERT_NE(steps::OpenGridRow(designer, L"Caption"), nullptr);
    driver::Type(L"More");
    Chord(0, VK_RETURN);
    steps::Save(designer, kMainTitle);
    EXPECT_EQ(WrittenValue(main, L"BUTTON-005", L"LINK"),
              L"LINKTEXT=More\u00A6FUNC=SUBMENU\u00A6DOC_FILE=More.MENU\u00A6");
    EXPECT_EQ(WrittenValue(main, L"SUBMENUS", L"SUBMENU-000"), L"More.MENU");

    // The third one's link editor, a function chosen and cancelled: nothing to redo.
    dialog = OpenLinkEditor(designer.window, designer.canvas, designer.process.Id(), 375, 240);
    ASSERT_NE(dialog, nullptr);
    ChooseLinkFunction(dialog, kLinkChoiceMainPage);
    steps::ClickControl(dialog, IDCANCEL);
    ASSERT_TRUE(driver::WaitUntilGone(dialog));
    const std::vector<std::wstring> edit =
        steps::HighlightedCommands(designer.window, designer.process.Id(), 'E', 2);
    ASSERT_EQ(edit.size(), 2u);
    EXPECT_EQ(edit[1], L"Redo (not available now)");
    EXPECT_EQ(WrittenValue(main, L"BUTTON-006", L"LINK"), L"LINKTEXT=Button\u00A6");

    // A packed medium, started through its Start.exe: the second button goes to the sub page,
    // whose button comes back.
    dialog = medium_steps::OpenBuildMediumDialog(designer);
    ASSERT_NE(dialog, nullptr);
    const std::wstring disc = medium.Path(L"disc");
    medium_steps::ChooseMediumOptions(dialog, {medium_steps::kPacked, disc});
    const medium_steps::BuildOutcome outcome = medium_steps::BuildInDialog(designer, dialog);
    ASSERT_TRUE(outcome.finished) << (outcome.messageBox
                                          ? driver::ControlText(outcome.messageBox, 0xFFFF)
                                          : outcome.status);
    medium_steps::ClickItem(dialog, IDCANCEL);
    ASSERT_TRUE(driver::WaitUntilGone(dialog));
    EXPECT_NE(GetFileAttributesW((disc + L"\\Menu\\MENU.DAT").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesW((disc + L"\\Menu\\RESOURCE\\More.MENU").c_str()),
              INVALID_FILE_ATTRIBUTES)
        << "packed: the pages are in the archive";

    driver::Process start;
    ASSERT_TRUE(start.Start(disc + L"\\Start.exe"));
    const HWND menu = driver::WaitForWindow(0, L"First menu", 30000);
    ASSERT_NE(menu, nullptr) << "the medium's menu opens";
    // Ready once the new buttons are drawn: a Windows button's face beside the caption.
    driver::WaitForClientPixel(menu, 366, 186, RGB(240, 240, 240));
    driver::BringToFront(menu);
    driver::SendClick(menu, 380, 190);
    EXPECT_TRUE(WaitForTitle(menu, L"First menu - More.MENU", kTitleWait));
    driver::SendClick(menu, back.left + 10, back.top + 10);
    EXPECT_TRUE(WaitForTitle(menu, L"First menu", kTitleWait));
    steps::CloseMenuWindow(menu);
    EXPECT_TRUE(start.WaitForExit(20000));
}
