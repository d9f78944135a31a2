// Undo as a designer sees it: every step says what it was, a cancelled group leaves nothing to
// undo or redo, arrow nudges of one selection are one step, and a page file changed by a project
// command joins the page's history as its saved state.
#include "MemoryFileSystem.h"
#include "base/Text.h"
#include "edit/PageEditor.h"
#include "model/SectionRecord.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const Rect kPage{0, 0, 640, 465};

std::wstring Button(int number, const Rect& r) {
    return L"[BUTTON-" + DecimalText(number, 3) + L"]\r\nTYPE=COLOR\r\nPOSITION=" + RectValue(r) +
           L"\r\n";
}

const std::wstring kTwoButtons =
    L"[WINDOW]\r\nWIDTH=640\r\n" + Button(0, {10, 10, 50, 30}) + Button(1, {100, 100, 160, 130});

CPageEditor Editor(const std::wstring& text = kTwoButtons) {
    CKeyFileDocument document;
    document.Parse(EncodeUtf16LeWithBom(text));
    return CPageEditor(std::move(document), kPage, L"");
}

int StepsToUndo(CPageEditor& editor) {
    int steps = 0;
    while (editor.Undo())
        ++steps;
    return steps;
}

TEST(PageUndo, EveryStepSaysWhatItWas) {
    const struct {
        const char* what;
        std::function<void(CPageEditor&)> change;
        ChangeName name;
    } cases[] = {
        {"drag",
         [](CPageEditor& e) {
             e.BeginMove();
             e.DragTo(5, 5);
             e.EndDrag();
         },
         ChangeName::Move},
        {"grip",
         [](CPageEditor& e) {
             e.BeginResize(0, Grip::kRight);
             e.DragTo(5, 0);
             e.EndDrag();
         },
         ChangeName::Resize},
        {"arrow", [](CPageEditor& e) { e.NudgeSelection(1, 0); }, ChangeName::Nudge},
        {"align", [](CPageEditor& e) { e.Arrange(Arrangement::kAlignLefts); },
         ChangeName::AlignLefts},
        {"same size", [](CPageEditor& e) { e.Arrange(Arrangement::kSameSize); },
         ChangeName::SameSize},
        {"back",
         [](CPageEditor& e) {
             e.Select(1);
             e.SendToBack();
         },
         ChangeName::SendToBack},
        {"delete", [](CPageEditor& e) { e.DeleteSelection(); }, ChangeName::Delete},
        {"paste", [](CPageEditor& e) { e.Paste(e.CopySelection()); }, ChangeName::Paste},
        {"duplicate", [](CPageEditor& e) { e.DuplicateSelection(); }, ChangeName::Duplicate},
        {"add",
         [](CPageEditor& e) {
             e.AddObject(ObjectKind::Static, {300, 300, 400, 320});
         },
         ChangeName::Add},
        {"key", [](CPageEditor& e) { e.SetProperty(0, L"BKCOLOR", L"(1,2,3)"); },
         ChangeName::Property},
        {"page key", [](CPageEditor& e) { e.SetPageKey(L"WINDOW", L"TITLE", L"T"); },
         ChangeName::PageProperties},
        {"named group",
         [](CPageEditor& e) {
             e.BeginGroup(ChangeName::Link);
             e.SetProperty(0, L"OPTION", L"POPUPMENU");
             e.SetPageKey(L"WINDOW", L"TITLE", L"T");
             e.EndGroup();
         },
         ChangeName::Link},
        {"group of one kind",
         [](CPageEditor& e) {
             e.BeginGroup();
             e.SetProperty(0, L"BKCOLOR", L"(1,2,3)");
             e.SetProperty(1, L"BKCOLOR", L"(1,2,3)");
             e.EndGroup();
         },
         ChangeName::Property},
        {"group of two kinds",
         [](CPageEditor& e) {
             e.BeginGroup();
             e.SetProperty(0, L"BKCOLOR", L"(1,2,3)");
             e.SetPageKey(L"WINDOW", L"TITLE", L"T");
             e.EndGroup();
         },
         ChangeName::Edit},
        {"named group inside",
         [](CPageEditor& e) {
             e.BeginGroup();
             e.BeginGroup(ChangeName::Cut);
             e.DeleteSelection();
             e.EndGroup();
             e.EndGroup();
         },
         ChangeName::Cut},
        {"outer name wins",
         [](CPageEditor& e) {
             e.BeginGroup(ChangeName::Items);
             e.BeginGroup(ChangeName::Cut);
             e.DeleteSelection();
             e.EndGroup();
             e.SetProperty(0, L"BKCOLOR", L"(1,2,3)");
             e.EndGroup();
         },
         ChangeName::Items},
    };
    for (const auto& test : cases) {
        CPageEditor editor = Editor();
        EXPECT_EQ(editor.UndoName(), ChangeName::Edit) << test.what;
        editor.Select(0);
        editor.ToggleSelected(1);
        test.change(editor);
        ASSERT_TRUE(editor.CanUndo()) << test.what;
        EXPECT_EQ(editor.UndoName(), test.name) << test.what;
        ASSERT_TRUE(editor.Undo());
        EXPECT_FALSE(editor.CanUndo()) << test.what << ": one step";
        EXPECT_EQ(editor.RedoName(), test.name) << test.what;
    }
}

TEST(PageUndo, CancelledGroupsLeaveNothingToUndoOrRedo) {
    CPageEditor editor = Editor();
    editor.Select(0);
    ASSERT_TRUE(editor.MoveSelection(0, 3));
    const std::vector<uint8_t> moved = editor.Document().Serialize();

    // A dialog that changed the page live and was cancelled.
    editor.BeginGroup(ChangeName::Link);
    ASSERT_TRUE(editor.SetProperty(0, L"OPTION", L"POPUPMENU"));
    ASSERT_TRUE(editor.SetProperty(0, L"Item-00", L"TEXT=One\u00B6FUNC=EXIT\u00B6"));
    ASSERT_TRUE(editor.AddObject(ObjectKind::Static, {300, 300, 400, 320}) >= 0);
    const uint64_t revision = editor.Revision();
    editor.CancelGroup();
    EXPECT_FALSE(editor.InGroup());
    EXPECT_NE(editor.Revision(), revision) << "the canvas is told to repaint";
    EXPECT_EQ(editor.Document().Serialize(), moved);
    EXPECT_EQ(editor.Objects().size(), 2u) << "the page is planned anew";
    EXPECT_FALSE(editor.CanRedo());
    EXPECT_EQ(editor.UndoName(), ChangeName::Move) << "the step before is the last one";

    // A redo step there was before stays one: the page is as it was for it.
    ASSERT_TRUE(editor.Undo());
    editor.BeginGroup();
    ASSERT_TRUE(editor.SetProperty(1, L"BKCOLOR", L"(1,2,3)"));
    editor.CancelGroup();
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(editor.Document().Serialize(), moved);

    // An inner group cancelled takes back its own changes only.
    editor.BeginGroup(ChangeName::Link);
    ASSERT_TRUE(editor.SetProperty(0, L"OPTION", L"LISTBOX"));
    editor.BeginGroup(ChangeName::Items);
    ASSERT_TRUE(editor.SetProperty(0, L"LISTBOX", L"FOLDER=x\u00B6"));
    editor.CancelGroup();
    EXPECT_TRUE(editor.InGroup());
    editor.EndGroup();
    EXPECT_EQ(editor.UndoName(), ChangeName::Link);
    EXPECT_EQ(editor.Property(0, L"OPTION"), L"LISTBOX");
    EXPECT_EQ(editor.Property(0, L"LISTBOX"), L"");
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Document().Serialize(), moved);

    editor.CancelGroup(); // none open: nothing happens
    EXPECT_EQ(editor.Document().Serialize(), moved);

    // A page changed only inside an open group shows changed, and clean again after the cancel.
    CPageEditor fresh = Editor();
    fresh.BeginGroup(ChangeName::Link);
    ASSERT_TRUE(fresh.SetProperty(0, L"OPTION", L"POPUPMENU"));
    EXPECT_TRUE(fresh.IsModified());
    fresh.CancelGroup();
    EXPECT_FALSE(fresh.IsModified());
}

TEST(PageUndo, NudgesOfOneSelectionAreOneStep) {
    MemoryFileSystem files;
    ScopedPlatform platform({&files, nullptr, nullptr, nullptr, nullptr});
    files.AddFolder(L"C:\\Menu");
    // What happens between the second and the third of three nudges, and the steps it leaves.
    const struct {
        const char* between;
        std::function<void(CPageEditor&)> action;
        int steps;
    } cases[] = {
        {"nothing", [](CPageEditor&) {}, 1},
        {"the same selection picked again", [](CPageEditor& e) { e.Select(0); }, 2},
        {"another selection", [](CPageEditor& e) { e.ToggleSelected(1); }, 2},
        {"a click on the object",
         [](CPageEditor& e) {
             e.BeginMove();
             e.EndDrag();
         },
         2},
        {"another command", [](CPageEditor& e) { e.StopMerging(); }, 2},
        {"another change", [](CPageEditor& e) { e.SetProperty(1, L"BKCOLOR", L"(1,2,3)"); }, 3},
        {"moves by other means",
         [](CPageEditor& e) {
             e.MoveSelection(0, 1);
             e.MoveSelection(0, -1);
         },
         4},
        {"an undo and redo",
         [](CPageEditor& e) {
             e.Undo();
             e.Redo();
         },
         2},
        {"a save", [](CPageEditor& e) { e.Save(L"C:\\Menu\\P.MENU"); }, 2},
    };
    for (const auto& test : cases) {
        CPageEditor editor = Editor();
        const std::vector<uint8_t> start = editor.Document().Serialize();
        editor.Select(0);
        ASSERT_TRUE(editor.NudgeSelection(1, 0));
        ASSERT_TRUE(editor.NudgeSelection(0, 10));
        test.action(editor);
        ASSERT_TRUE(editor.NudgeSelection(-3, 0));
        EXPECT_EQ(editor.Objects()[0].written, (Rect{8, 20, 48, 40})) << test.between;
        EXPECT_EQ(editor.UndoName(), ChangeName::Nudge) << test.between;
        EXPECT_EQ(StepsToUndo(editor), test.steps) << test.between;
        EXPECT_EQ(editor.Document().Serialize(), start) << test.between;
        EXPECT_EQ(editor.Objects()[0].written, (Rect{10, 10, 50, 30})) << test.between;
    }
}

TEST(PageUndo, FileChangedByAProjectCommandIsTheSavedStep) {
    MemoryFileSystem files;
    ScopedPlatform platform({&files, nullptr, nullptr, nullptr, nullptr});
    files.AddFolder(L"C:\\Menu");
    CPageEditor editor = Editor();
    editor.Select(0);
    ASSERT_TRUE(editor.MoveSelection(5, 0));
    const std::vector<uint8_t> moved = editor.Document().Serialize();

    // The page file as a project command left it: a new list entry in the middle, a line less.
    CKeyFileDocument changed;
    changed.Parse(moved);
    ASSERT_TRUE(changed.Set(L"WINDOW", L"TITLE", L"Renamed"));
    ASSERT_TRUE(changed.RemoveKey(L"BUTTON-001", L"TYPE"));
    ASSERT_TRUE(changed.Set(L"SUBMENUS", L"SUBMENU-000", L"Two.MENU"));
    EXPECT_FALSE(editor.TakeFileChange(changed, ChangeName::AddPage)) << "unsaved changes";
    EXPECT_EQ(editor.Document().Serialize(), moved);

    ASSERT_EQ(editor.Save(L"C:\\Menu\\P.MENU"), FileReplaceResult::kReplaced);
    ASSERT_TRUE(editor.TakeFileChange(changed, ChangeName::AddPage));
    EXPECT_FALSE(editor.IsModified());
    EXPECT_EQ(editor.Document().Serialize(), changed.Serialize());
    EXPECT_EQ(editor.Objects().size(), 1u) << "planned anew: BUTTON-001 lost its TYPE";
    EXPECT_EQ(editor.UndoName(), ChangeName::AddPage);
    EXPECT_FALSE(editor.TakeFileChange(changed, ChangeName::AddPage)) << "nothing to take";

    ASSERT_TRUE(editor.Undo());
    EXPECT_TRUE(editor.IsModified()) << "the file has the change";
    EXPECT_EQ(editor.Document().Serialize(), moved);
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Objects()[0].written, (Rect{10, 10, 50, 30})) << "the history is kept";
    ASSERT_TRUE(editor.Redo());
    ASSERT_TRUE(editor.Redo());
    EXPECT_FALSE(editor.IsModified());
}

// The Insert menu greys a kind the page has no place for: a second tooltip object.
TEST(PageUndo, NewObjectsOnlyWhereThePageHasAPlace) {
    CPageEditor editor = Editor();
    EXPECT_TRUE(editor.CanAdd(ObjectKind::Tooltip));
    ASSERT_GE(editor.AddObject(ObjectKind::Tooltip, {0, 0, 100, 100}), 0);
    EXPECT_FALSE(editor.CanAdd(ObjectKind::Tooltip));
    EXPECT_TRUE(editor.CanAdd(ObjectKind::Button));
}

} // namespace
