// Commands and undo in Designer.exe under real input: the menus grey what cannot act and say what
// Undo and Redo would do, a cancelled dialog leaves nothing to redo, arrow presses are one step,
// and a page command keeps the other pages' histories.
#include "DesignerLinkSteps.h"
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "PagesSteps.h"
#include "Steps.h"
#include "programs/designer/ItemsResource.h"
#include "programs/designer/LinkResource.h"
#include "programs/designer/resource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using driver::Chord;
using driver::Drag;
using driver::WaitForTitle;
using driver::WaitUntilGone;
using fixture::kStartPage;
using fixture::Medium;
using fixture::ProjectText;
using steps::Designer;
using steps::Save;
using steps::ShownCommand;
using steps::ShownCommands;
using steps::StartDesigner;
using steps::WaitForDialog;
using steps::WrittenValue;

namespace {

const wchar_t kClean[] = L"START.MENU - Designer";
const wchar_t kChanged[] = L"START.MENU* - Designer";

// A grey button linked to a popup menu, and a static text.
std::wstring UndoPage() {
    return ProjectText(L"Main", L"Undo page", 400, 300, L"(255,255,255)",
                       L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\n"
                       L"POSITION=(100,100,250,140)\r\n"
                       L"LINK=LINKTEXT=Choose\u00A6FUNC=POPUPMENU\u00A6\r\nOPTION=POPUPMENU\r\n"
                       L"[TEXT-000]\r\nTEXTCOLOR=(0,0,0)\r\nTEXT=Hello\r\n"
                       L"POSITION=(20,220,120,240)\r\n");
}

std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

void ExpectCommand(const ShownCommand& shown, bool greyed, const std::wstring& text,
                   const char* what) {
    EXPECT_EQ(shown.greyed, greyed) << what;
    EXPECT_EQ(shown.text, text) << what << ": " << Narrow(shown.text);
}

// The Edit menu's keys and what its Undo and Redo say.
struct EditMenuWords {
    UINT key;
    std::wstring undo, undoMove, redo, redoMove;
};

// Before anything is done, Undo, Redo and every command on a selection are greyed; a drag makes
// Undo say what it takes back, and an undo makes Redo say it.
void ExpectEditMenuAfterDrag(const EditMenuWords& words) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, UndoPage()));
    Designer designer = StartDesigner(medium.Path(kStartPage));
    ASSERT_NE(designer.canvas, nullptr);
    const std::vector<UINT> commands{IDM_EDIT_UNDO, IDM_EDIT_REDO,  IDM_EDIT_CUT,
                                     IDM_EDIT_COPY, IDM_EDIT_PASTE, IDM_EDIT_DELETE,
                                     IDM_EDIT_LINK, IDM_EDIT_ITEMS};

    std::vector<ShownCommand> shown =
        ShownCommands(designer.window, designer.process.Id(), words.key, commands);
    ExpectCommand(shown[0], true, words.undo, "nothing to undo");
    ExpectCommand(shown[1], true, words.redo, "nothing to redo");
    for (size_t i = 2; i < shown.size(); ++i)
        EXPECT_TRUE(shown[i].greyed) << "nothing selected: " << Narrow(shown[i].text);

    Drag(designer.canvas, 150, 120, 30, 20);
    ASSERT_TRUE(WaitForTitle(designer.window, kChanged));
    shown = ShownCommands(designer.window, designer.process.Id(), words.key, commands);
    ExpectCommand(shown[0], false, words.undoMove, "after a drag");
    ExpectCommand(shown[1], true, words.redo, "after a drag");
    for (const size_t i : {2, 3, 5, 6, 7})
        EXPECT_FALSE(shown[i].greyed) << "the button selected: " << Narrow(shown[i].text);
    EXPECT_TRUE(shown[4].greyed) << "nothing copied yet";

    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'Z');
    ASSERT_TRUE(WaitForTitle(designer.window, kClean));
    shown = ShownCommands(designer.window, designer.process.Id(), words.key, commands);
    ExpectCommand(shown[0], true, words.undo, "after the undo");
    ExpectCommand(shown[1], false, words.redoMove, "after the undo");
}

} // namespace

TEST(DesignerUndo, EditMenuGreysWhatCannotActAndNamesTheStep) {
    ExpectEditMenuAfterDrag(
        {'E', L"&Undo\tCtrl+Z", L"&Undo Move\tCtrl+Z", L"&Redo\tCtrl+Y", L"&Redo Move\tCtrl+Y"});
}

TEST(DesignerUndo, GermanEditMenuNamesTheStep) {
    ExpectEditMenuAfterDrag({'B', L"&R\u00FCckg\u00E4ngig\tStrg+Z",
                             L"&R\u00FCckg\u00E4ngig: Verschieben\tStrg+Z", L"&Wiederholen\tStrg+Y",
                             L"&Wiederholen: Verschieben\tStrg+Y"});
}

// The Link dialog edits the popup's items live; Cancel takes them back and leaves nothing to
// undo or redo.
TEST(DesignerUndo, CancelledLinkDialogLeavesRedoGreyed) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, UndoPage()));
    Designer designer = StartDesigner(medium.Path(kStartPage));
    ASSERT_NE(designer.canvas, nullptr);

    HWND link = OpenLinkEditor(designer.window, designer.canvas, designer.process.Id(), 150, 120);
    ASSERT_NE(link, nullptr);
    steps::ClickControl(link, IDC_LINK_ITEMS);
    HWND items = WaitForDialog(designer.process.Id(), link);
    ASSERT_NE(items, nullptr) << "the popup's items open from the link";
    steps::ClickControl(items, IDC_ITEMS_ADD);
    steps::TypeInto(items, IDC_ITEMS_TEXT, L"Live");
    Chord(0, VK_TAB);
    Chord(0, 'E'); // its function
    steps::ClickControl(items, IDOK);
    ASSERT_TRUE(WaitUntilGone(items));
    ASSERT_TRUE(WaitForTitle(designer.window, kChanged)) << "the items reached the page";
    steps::ClickControl(link, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(link));
    EXPECT_TRUE(WaitForTitle(designer.window, kClean));

    const std::vector<ShownCommand> shown =
        ShownCommands(designer.window, designer.process.Id(), 'E', {IDM_EDIT_UNDO, IDM_EDIT_REDO});
    ExpectCommand(shown[0], true, L"&Undo\tCtrl+Z", "nothing to undo");
    ExpectCommand(shown[1], true, L"&Redo\tCtrl+Y", "nothing to redo");
    EXPECT_TRUE(
        ShownCommands(designer.window, designer.process.Id(), 'F', {IDM_FILE_SAVE})[0].greyed)
        << "nothing to save";
}

// Three presses of an arrow key are one step: one Ctrl+Z takes all three back.
TEST(DesignerUndo, ThreeArrowPressesAreUndoneByOneCtrlZ) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, UndoPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);

    steps::Click(designer.canvas, 150, 120);
    for (int i = 0; i < 3; ++i)
        Chord(0, VK_RIGHT);
    Chord(VK_SHIFT, VK_DOWN); // a grid step
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"), L"(103,110,253,150)");
    ExpectCommand(ShownCommands(designer.window, designer.process.Id(), 'E', {IDM_EDIT_UNDO})[0],
                  false, L"&Undo Nudge\tCtrl+Z", "after the arrows");

    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'Z');
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"), L"(100,100,250,140)");
    EXPECT_TRUE(
        ShownCommands(designer.window, designer.process.Id(), 'E', {IDM_EDIT_UNDO})[0].greyed)
        << "one step held them all";
}

// Adding a page saves the changed pages first and keeps every page's history: the sub page's
// drag is still there to undo, and the main page's new list entry is a step of its own.
TEST(DesignerUndo, AddingAPageKeepsTheOtherPagesHistory) {
    Medium medium;
    ASSERT_TRUE(
        medium.AddUtf16(kStartPage, ProjectText(L"Main", L"Pages", 400, 300, L"(255,255,255)",
                                                L"[SUBMENUS]\r\nSUBMENU-000=DOCS.MENU\r\n")));
    const std::wstring docs = medium.Path(L"Menu\\RESOURCE\\DOCS.MENU");
    ASSERT_TRUE(medium.AddUtf16(
        L"Menu\\RESOURCE\\DOCS.MENU",
        fixture::SubPageText(L"Docs", L"Documents", 400, 300, L"(0,0,255)",
                             L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(255,255,0)\r\n"
                             L"POSITION=(20,20,120,60)\r\n")));
    Designer started = StartDesigner(medium.Path(kStartPage));
    ASSERT_NE(started.canvas, nullptr);
    PagesDesigner designer;
    designer.process = std::move(started.process);
    designer.window = started.window;
    designer.canvas = started.canvas;
    designer.pages = GetDlgItem(designer.window, 1100);
    ASSERT_NE(designer.pages, nullptr);
    // Only a sub page can be renamed or removed.
    const std::vector<ShownCommand> onMain =
        ShownCommands(designer.window, designer.process.Id(), 'P',
                      {IDM_PAGE_RENAME, IDM_PAGE_REMOVE, IDM_PAGE_ADD});
    EXPECT_TRUE(onMain[0].greyed && onMain[1].greyed) << "the main page is shown";
    EXPECT_FALSE(onMain[2].greyed);

    ASSERT_TRUE(ClickPageRow(designer, 1, L"DOCS.MENU - Designer"));
    Drag(designer.canvas, 50, 40, 10, 0);
    ASSERT_TRUE(WaitForTitle(designer.window, L"DOCS.MENU* - Designer"));

    PageMenu(designer, 'A');
    HWND dialog = WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr);
    driver::Type(L"Prices");
    Chord(0, VK_RETURN);
    ASSERT_TRUE(WaitUntilGone(dialog));
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr) << "the changed page is saved first";
    EXPECT_NE(driver::ControlText(box, 0xFFFF).find(L"DOCS.MENU"), std::wstring::npos);
    driver::ClickControl(box, IDOK);
    ASSERT_TRUE(WaitForTitle(designer.window, L"Prices.MENU - Designer"));
    EXPECT_EQ(WrittenValue(docs, L"BUTTON-000", L"POSITION"), L"(30,20,130,60)");

    ASSERT_TRUE(ClickPageRow(designer, 1, L"DOCS.MENU - Designer"));
    ExpectCommand(ShownCommands(designer.window, designer.process.Id(), 'E', {IDM_EDIT_UNDO})[0],
                  false, L"&Undo Move\tCtrl+Z", "the sub page's history");
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'Z');
    ASSERT_TRUE(WaitForTitle(designer.window, L"DOCS.MENU* - Designer"));

    ASSERT_TRUE(ClickPageRow(designer, 0, L"START.MENU - Designer"));
    ExpectCommand(ShownCommands(designer.window, designer.process.Id(), 'E', {IDM_EDIT_UNDO})[0],
                  false, L"&Undo Add Page\tCtrl+Z", "the main page's list entry");
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'S');
    ASSERT_TRUE(WaitForTitle(designer.window, L"START.MENU - Designer"));
    ASSERT_TRUE(ClickPageRow(designer, 1, L"DOCS.MENU - Designer"));
    EXPECT_EQ(WrittenValue(docs, L"BUTTON-000", L"POSITION"), L"(20,20,120,60)")
        << "the undone move is saved";
    EXPECT_EQ(WrittenValue(medium.Path(kStartPage), L"SUBMENUS", L"SUBMENU-001"), L"Prices.MENU");
}
