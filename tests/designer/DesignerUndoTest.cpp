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
using steps::HighlightedCommands;
using steps::Save;
using steps::StartDesigner;
using steps::WaitForDialog;
using steps::WrittenValue;

namespace {

const wchar_t kClean[] = L"START.MENU - Designer";
const wchar_t kChanged[] = L"START.MENU* - Designer";
constexpr int kPageName = 1103; // the page name dialog's field

// A grey button linked to a popup menu, and a static text.
std::wstring UndoPage() {
    return ProjectText(L"Main", L"Undo page", 400, 300, L"(255,255,255)",
                       L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\n"
                       L"POSITION=(100,100,250,140)\r\n"
                       L"LINK=LINKTEXT=Choose\u00A6FUNC=POPUPMENU\u00A6\r\nOPTION=POPUPMENU\r\n"
                       L"[TEXT-000]\r\nTEXTCOLOR=(0,0,0)\r\nTEXT=Hello\r\n"
                       L"POSITION=(20,220,120,240)\r\n");
}

// The Edit menu's key and what the status bar says of its first two commands (Undo, Redo) and
// the next four (Cut, Copy, Paste, Duplicate) before anything was done, after a drag and after an
// undo.
struct EditMenuWords {
    UINT key;
    std::vector<std::wstring> start, dragged, undone;
};

// Undo, Redo and the commands on a selection are greyed before anything is done; a drag makes
// Undo say what it takes back, and an undo makes Redo say it.
void ExpectEditMenuAfterDrag(const EditMenuWords& words) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, UndoPage()));
    Designer designer = StartDesigner(medium.Path(kStartPage));
    ASSERT_NE(designer.canvas, nullptr);

    EXPECT_EQ(
        HighlightedCommands(designer.window, designer.process.Id(), words.key, words.start.size()),
        words.start);
    Drag(designer.canvas, 150, 120, 30, 20);
    ASSERT_TRUE(WaitForTitle(designer.window, kChanged));
    EXPECT_EQ(HighlightedCommands(designer.window, designer.process.Id(), words.key,
                                  words.dragged.size()),
              words.dragged);
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'Z');
    ASSERT_TRUE(WaitForTitle(designer.window, kClean));
    EXPECT_EQ(
        HighlightedCommands(designer.window, designer.process.Id(), words.key, words.undone.size()),
        words.undone);
}

} // namespace

TEST(DesignerUndo, EditMenuGreysWhatCannotActAndNamesTheStep) {
    const std::wstring na = L" (not available now)";
    ExpectEditMenuAfterDrag(
        {'E',
         {L"Undo" + na, L"Redo" + na, L"Cut" + na, L"Copy" + na, L"Paste" + na, L"Duplicate" + na},
         {L"Undo Move", L"Redo" + na, L"Cut", L"Copy", L"Paste" + na, L"Duplicate"},
         {L"Undo" + na, L"Redo Move"}});
}

TEST(DesignerUndo, GermanEditMenuNamesTheStep) {
    const std::wstring na = L" (jetzt nicht verf\u00FCgbar)";
    ExpectEditMenuAfterDrag({'B',
                             {L"R\u00FCckg\u00E4ngig" + na, L"Wiederholen" + na},
                             {L"R\u00FCckg\u00E4ngig: Verschieben", L"Wiederholen" + na},
                             {L"R\u00FCckg\u00E4ngig" + na, L"Wiederholen: Verschieben"}});
}

// A page has one tooltip area: with it there, Insert offers every kind but that one.
TEST(DesignerUndo, InsertGreysASecondTooltipArea) {
    Medium medium;
    ASSERT_TRUE(
        medium.AddUtf16(kStartPage, UndoPage() + L"[TOOLTIP]\r\nPOSITION=(0,260,400,285)\r\n"));
    Designer designer = StartDesigner(medium.Path(kStartPage));
    ASSERT_NE(designer.canvas, nullptr);
    EXPECT_EQ(HighlightedCommands(designer.window, designer.process.Id(), 'I', 8),
              (std::vector<std::wstring>{L"Button", L"Button with popup menu...",
                                         L"Button with list box...", L"Static text", L"Image",
                                         L"Group box", L"Text viewer",
                                         L"Tooltip area (not available now)"}));
}

// The Link dialog edits the popup's items live; Cancel takes them back and leaves nothing to
// redo: Ctrl+Y brings nothing back, so undoing a later drag leaves the page as it was.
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
    EXPECT_EQ(
        HighlightedCommands(designer.window, designer.process.Id(), 'E', 2),
        (std::vector<std::wstring>{L"Undo (not available now)", L"Redo (not available now)"}));

    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'Y');
    Drag(designer.canvas, 150, 120, 10, 10);
    ASSERT_TRUE(WaitForTitle(designer.window, kChanged));
    Chord(VK_CONTROL, 'Z');
    EXPECT_TRUE(WaitForTitle(designer.window, kClean)) << "no item came back with Ctrl+Y";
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
    EXPECT_EQ(HighlightedCommands(designer.window, designer.process.Id(), 'E', 1)[0],
              L"Undo Nudge");

    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'Z');
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"), L"(100,100,250,140)");
    EXPECT_EQ(HighlightedCommands(designer.window, designer.process.Id(), 'E', 1)[0],
              L"Undo (not available now)")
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
    // Only a sub page can be renamed or removed.
    EXPECT_EQ(HighlightedCommands(started.window, started.process.Id(), 'P', 4),
              (std::vector<std::wstring>{L"Add page...", L"Rename page... (not available now)",
                                         L"Duplicate page", L"Remove page (not available now)"}));
    PagesDesigner designer;
    designer.process = std::move(started.process);
    designer.window = started.window;
    designer.canvas = started.canvas;
    designer.pages = GetDlgItem(designer.window, 1100);
    ASSERT_NE(designer.pages, nullptr);

    ASSERT_TRUE(ClickPageRow(designer, 1, L"DOCS.MENU - Designer"));
    Drag(designer.canvas, 50, 40, 10, 0);
    ASSERT_TRUE(WaitForTitle(designer.window, L"DOCS.MENU* - Designer"));

    PageMenu(designer, 'A');
    HWND dialog = WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr);
    steps::TypeInto(dialog, kPageName, L"Prices");
    steps::ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitUntilGone(dialog));
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr) << "the changed page is saved first";
    EXPECT_NE(driver::ControlText(box, 0xFFFF).find(L"DOCS.MENU"), std::wstring::npos);
    driver::ClickControl(box, IDOK);
    ASSERT_TRUE(WaitForTitle(designer.window, L"Prices.MENU - Designer"));
    EXPECT_EQ(WrittenValue(docs, L"BUTTON-000", L"POSITION"), L"(30,20,130,60)");

    ASSERT_TRUE(ClickPageRow(designer, 1, L"DOCS.MENU - Designer"));
    EXPECT_EQ(HighlightedCommands(designer.window, designer.process.Id(), 'E', 1)[0], L"Undo Move")
        << "the sub page's history";
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'Z');
    ASSERT_TRUE(WaitForTitle(designer.window, L"DOCS.MENU* - Designer"));

    ASSERT_TRUE(ClickPageRow(designer, 0, L"START.MENU - Designer"));
    EXPECT_EQ(HighlightedCommands(designer.window, designer.process.Id(), 'E', 1)[0],
              L"Undo Add Page")
        << "the main page's list entry";
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'S');
    ASSERT_TRUE(WaitForTitle(designer.window, L"START.MENU - Designer"));
    ASSERT_TRUE(ClickPageRow(designer, 1, L"DOCS.MENU - Designer"));
    EXPECT_EQ(WrittenValue(docs, L"BUTTON-000", L"POSITION"), L"(20,20,120,60)")
        << "the undone move is saved";
    EXPECT_EQ(WrittenValue(medium.Path(kStartPage), L"SUBMENUS", L"SUBMENU-001"), L"Prices.MENU");
}

// A rename rewrites the main page's list and link after saving its unsaved move: the rewrite is
// the main page's newest step and the move is still there beneath it.
TEST(DesignerUndo, RenamingAPageKeepsTheHistoryOfThePageItRewrites) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(
        kStartPage,
        ProjectText(L"Main", L"Pages", 400, 300, L"(255,255,255)",
                    L"[SUBMENUS]\r\nSUBMENU-000=DOCS.MENU\r\n"
                    L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\n"
                    L"POSITION=(100,100,250,140)\r\n"
                    L"LINK=LINKTEXT=Docs\u00A6FUNC=SUBMENU\u00A6DOC_FILE=DOCS.MENU\u00A6\r\n")));
    ASSERT_TRUE(
        medium.AddUtf16(L"Menu\\RESOURCE\\DOCS.MENU",
                        fixture::SubPageText(L"Docs", L"Documents", 400, 300, L"(0,0,255)")));
    const std::wstring main = medium.Path(kStartPage);
    Designer started = StartDesigner(main);
    ASSERT_NE(started.canvas, nullptr);
    PagesDesigner designer;
    designer.process = std::move(started.process);
    designer.window = started.window;
    designer.canvas = started.canvas;
    designer.pages = GetDlgItem(designer.window, 1100);
    ASSERT_NE(designer.pages, nullptr);

    Drag(designer.canvas, 150, 120, 20, 0);
    ASSERT_TRUE(WaitForTitle(designer.window, kChanged));
    ASSERT_TRUE(ClickPageRow(designer, 1, L"DOCS.MENU - Designer"));
    PageMenu(designer, 'R');
    HWND dialog = WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr);
    steps::TypeInto(dialog, kPageName, L"Manuals");
    steps::ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitUntilGone(dialog));
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr) << "the changed main page is saved first";
    driver::ClickControl(box, IDOK);
    ASSERT_TRUE(steps::TitleBecomes(designer.window, L"Manuals.MENU - Designer"));
    EXPECT_EQ(WrittenValue(main, L"BUTTON-000", L"POSITION"), L"(120,100,270,140)");
    EXPECT_EQ(WrittenValue(main, L"BUTTON-000", L"LINK"),
              L"LINKTEXT=Docs\u00A6FUNC=SUBMENU\u00A6DOC_FILE=Manuals.MENU\u00A6");

    ASSERT_TRUE(ClickPageRow(designer, 0, kClean));
    EXPECT_EQ(HighlightedCommands(designer.window, designer.process.Id(), 'E', 1)[0],
              L"Undo Rename Page");
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'Z');
    ASSERT_TRUE(WaitForTitle(designer.window, kChanged)) << "the file has the new name";
    EXPECT_EQ(HighlightedCommands(designer.window, designer.process.Id(), 'E', 2),
              (std::vector<std::wstring>{L"Undo Move", L"Redo Rename Page"}));
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'Y');
    EXPECT_TRUE(WaitForTitle(designer.window, kClean)) << "back at the saved state";
}
