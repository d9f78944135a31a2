// Arranging the selection against its key object (the first one selected), each arrangement one
// undo step; selecting everything; a click that does not drag; pasting at the original place.
#include "base/Text.h"
#include "edit/PageEditor.h"
#include "model/SectionRecord.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const Rect kPage{0, 0, 640, 465};

CPageEditor Editor(const std::wstring& text) {
    CKeyFileDocument document;
    document.Parse(EncodeUtf16LeWithBom(text));
    return CPageEditor(std::move(document), kPage, L"");
}

std::wstring Button(int number, const Rect& r, const std::wstring& more = L"") {
    return L"[BUTTON-" + DecimalText(number, 3) + L"]\r\nTYPE=COLOR\r\nPOSITION=" + RectValue(r) +
           L"\r\n" + more;
}

Rect WrittenOf(const CPageEditor& editor, const std::wstring& section) {
    const int index = editor.IndexOf(section);
    EXPECT_GE(index, 0) << section;
    return index < 0 ? Rect{} : editor.Objects()[static_cast<size_t>(index)].written;
}

// Three buttons; the middle one (BUTTON-001) is selected first and so is the key object.
const Rect kA{10, 10, 60, 30};     // 50 x 20
const Rect kB{100, 50, 200, 90};   // 100 x 40, the key
const Rect kC{300, 200, 330, 210}; // 30 x 10

std::wstring ThreeButtons(const std::wstring& lockC = L"") {
    return Button(0, kA) + Button(1, kB) + Button(2, kC, lockC);
}

} // namespace

TEST(PageArrange, EachArrangementFollowsTheKeyObjectAndIsOneUndoStep) {
    struct Case {
        Arrangement arrangement;
        Rect a, b, c;
    };
    const Case cases[] = {
        {Arrangement::kAlignLefts, {100, 10, 150, 30}, kB, {100, 200, 130, 210}},
        {Arrangement::kAlignCentres, {125, 10, 175, 30}, kB, {135, 200, 165, 210}},
        {Arrangement::kAlignRights, {150, 10, 200, 30}, kB, {170, 200, 200, 210}},
        {Arrangement::kAlignTops, {10, 50, 60, 70}, kB, {300, 50, 330, 60}},
        {Arrangement::kAlignMiddles, {10, 60, 60, 80}, kB, {300, 65, 330, 75}},
        {Arrangement::kAlignBottoms, {10, 70, 60, 90}, kB, {300, 80, 330, 90}},
        {Arrangement::kSameWidth, {10, 10, 110, 30}, kB, {300, 200, 400, 210}},
        {Arrangement::kSameHeight, {10, 10, 60, 50}, kB, {300, 200, 330, 240}},
        {Arrangement::kSameSize, {10, 10, 110, 50}, kB, {300, 200, 400, 240}},
        // From 10 to 330 hold 180 pixels of objects: two gaps of 70.
        {Arrangement::kDistributeAcross, kA, {130, 50, 230, 90}, kC},
        // From 10 to 210 hold 70 pixels: two gaps of 65.
        {Arrangement::kDistributeDown, kA, {100, 95, 200, 135}, kC},
        // The group's bounds 10..330 x 10..210 go to the middle of 640 x 465.
        {Arrangement::kCentreOnPage,
         {160, 132, 210, 152},
         {250, 172, 350, 212},
         {450, 322, 480, 332}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arrangement));
        CPageEditor editor = Editor(ThreeButtons());
        const std::vector<uint8_t> before = editor.Document().Serialize();
        editor.Select(1);
        editor.ToggleSelected(2);
        editor.ToggleSelected(0);
        ASSERT_EQ(editor.KeyObject(), 1);
        ASSERT_TRUE(editor.Arrange(c.arrangement));
        EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), c.a);
        EXPECT_EQ(WrittenOf(editor, L"BUTTON-001"), c.b);
        EXPECT_EQ(WrittenOf(editor, L"BUTTON-002"), c.c);
        EXPECT_EQ(editor.Selection().size(), 3u) << "the selection stays";
        ASSERT_TRUE(editor.Undo());
        EXPECT_EQ(editor.Document().Serialize(), before) << "one step takes all of it back";
        EXPECT_FALSE(editor.CanUndo());
        ASSERT_TRUE(editor.Redo());
        EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), c.a);
        EXPECT_EQ(WrittenOf(editor, L"BUTTON-002"), c.c);
    }
}

TEST(PageArrange, TooFewObjectsOrLockedOnesAreLeftAlone) {
    CPageEditor editor = Editor(ThreeButtons(L"POSLOCK=1\r\n"));
    const std::vector<uint8_t> before = editor.Document().Serialize();
    editor.Select(1);
    EXPECT_FALSE(editor.CanArrange(Arrangement::kAlignLefts));
    EXPECT_FALSE(editor.Arrange(Arrangement::kAlignLefts));
    EXPECT_TRUE(editor.CanArrange(Arrangement::kCentreOnPage)) << "one object can be centred";
    editor.ToggleSelected(0);
    EXPECT_FALSE(editor.Arrange(Arrangement::kDistributeAcross)) << "spacing needs three";
    EXPECT_EQ(editor.Document().Serialize(), before);
    EXPECT_FALSE(editor.CanUndo());

    // The locked one stays, the others follow the key object; already aligned is no step.
    editor.ToggleSelected(2);
    ASSERT_TRUE(editor.Arrange(Arrangement::kAlignTops));
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), (Rect{10, 50, 60, 70}));
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-002"), kC);
    EXPECT_FALSE(editor.Arrange(Arrangement::kAlignTops));

    editor.ClearSelection();
    editor.SelectAll();
    EXPECT_EQ(editor.Selection(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(editor.KeyObject(), 0) << "in the page's order";
}

TEST(PageArrange, AClickWithSnappingOnLeavesTheObjectWhereItWas) {
    // The second button is written past the page's right edge: the menu shows it inside.
    CPageEditor editor = Editor(Button(0, {13, 17, 63, 37}) + Button(1, {600, 10, 700, 30}));
    editor.SetSnap(true);
    const std::vector<uint8_t> before = editor.Document().Serialize();
    editor.Select(0);
    editor.BeginMove();
    editor.DragTo(0, 0);
    EXPECT_FALSE(editor.EndDrag());
    editor.Select(1);
    editor.BeginMove();
    editor.DragTo(0, 0);
    EXPECT_FALSE(editor.EndDrag());
    EXPECT_EQ(editor.Document().Serialize(), before);
    EXPECT_FALSE(editor.CanUndo());
    editor.Select(0);

    // A real drag snaps; dragging back to the start puts it back where it was.
    editor.BeginMove();
    editor.DragTo(9, 9);
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), (Rect{20, 20, 70, 40}));
    editor.DragTo(0, 0);
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), (Rect{13, 17, 63, 37}));
    EXPECT_FALSE(editor.EndDrag());
    EXPECT_EQ(editor.Document().Serialize(), before);
}

TEST(PageArrange, APasteOnAnotherPageLandsAtTheSamePlace) {
    CPageEditor source = Editor(Button(0, {40, 60, 140, 90}));
    source.Select(0);
    const ObjectClipboard copied = source.CopySelection();
    CPageEditor other = Editor(Button(4, {300, 300, 340, 320}));
    ASSERT_TRUE(other.Paste(copied));
    EXPECT_EQ(WrittenOf(other, L"BUTTON-000"), (Rect{40, 60, 140, 90}));
    ASSERT_TRUE(other.Paste(copied));
    EXPECT_EQ(WrittenOf(other, L"BUTTON-001"), (Rect{50, 70, 150, 100})) << "a step off the copy";
}

TEST(PageArrange, FrontAndBackTakeTheKindsLastOrFirstSectionsWithTheirKeys) {
    CPageEditor editor = Editor(Button(0, kA, L"TEXT=a\r\n") + Button(1, kB, L"TEXT=b\r\n") +
                                Button(2, kC, L"TEXT=c\r\nPOSLOCK=1\r\n") +
                                L"[TEXT-000]\r\nTEXTCOLOR=(0,0,0)\r\nPOSITION=(0,0,9,9)\r\n");
    const std::vector<uint8_t> before = editor.Document().Serialize();
    auto texts = [&] {
        std::wstring all;
        for (const wchar_t* section : {L"BUTTON-000", L"BUTTON-001", L"BUTTON-002"})
            all += editor.Document().Get(section, L"TEXT") +
                   editor.Document().Get(section, L"POSLOCK");
        return all;
    };
    editor.Select(editor.IndexOf(L"BUTTON-000"));
    editor.ToggleSelected(editor.IndexOf(L"TEXT-000"));
    ASSERT_TRUE(editor.BringToFront());
    EXPECT_EQ(texts(), L"bc1a");
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-002"), kA);
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), kB);
    std::vector<int> selection{editor.IndexOf(L"BUTTON-002"), editor.IndexOf(L"TEXT-000")};
    std::sort(selection.begin(), selection.end());
    EXPECT_EQ(editor.Selection(), selection);
    EXPECT_FALSE(editor.BringToFront()) << "already in front";
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Document().Serialize(), before);

    editor.Select(editor.IndexOf(L"BUTTON-002"));
    ASSERT_TRUE(editor.SendToBack());
    EXPECT_EQ(texts(), L"c1ab");
    EXPECT_EQ(editor.KeyObject(), editor.IndexOf(L"BUTTON-000"));
}
