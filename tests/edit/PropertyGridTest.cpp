// The property grid's rows: words first, every key of every kind named and grouped, and the rows
// several selected objects share, set on all of them in one undo step.
#include "edit/PropertyGrid.h"
#include "MemoryFileSystem.h"
#include "base/Text.h"
#include "edit/ViewSettings.h"
#include "model/ObjectKinds.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every POSITION in the sample text lies inside this page, so no object starts out beyond its
// edges.
const Rect kPage{0, 0, 640, 465};
const std::wstring kSep(1, kLinkSeparator);

// Takes the text through the byte parser, byte order mark included, and moves the document into
// the editor. Each call gives a new editor, so a test's changes and undo steps don't reach another
// test.
CPageEditor Editor(const std::wstring& text) {
    CKeyFileDocument document;
    document.Parse(EncodeUtf16LeWithBom(text));
    return CPageEditor(std::move(document), kPage, L"");
}

// Puts a space after each name, the last one too, so expected strings must end in a space. Rows of
// words print as a placeholder, not as the key they carry; a test that cares about that key has to
// look at the row itself.
std::string Names(const std::vector<GridRow>& rows) {
    std::wstring names;
    for (const GridRow& row : rows)
        names += (row.kind == GridRowKind::Key       ? row.key
                  : row.kind == GridRowKind::Caption ? std::wstring(L"(caption)")
                  : row.kind == GridRowKind::Tooltip ? std::wstring(L"(tooltip)")
                                                     : std::wstring(L"(action)")) +
                 L" ";
    return ToUtf8(names);
}

// The differences carry the tests: the buttons agree on BKCOLOR and X-NOTE but not on POSITION or
// LINKTEXT, and have no TEXTCOLOR. The text has a TEXTCOLOR but no TYPE, BKCOLOR or X-NOTE. Adding
// a key here can turn a "missing" case into a "differs" case.
const wchar_t kTwoButtonsAndAText[] =
    L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(1,2,3)\r\nPOSITION=(10,10,100,40)\r\n"
    L"LINK=LINKTEXT=One\u00A6FUNC=NONE\u00A6\r\nX-NOTE=kept\r\n"
    L"[BUTTON-001]\r\nTYPE=COLOR\r\nBKCOLOR=(1,2,3)\r\nPOSITION=(10,50,100,80)\r\n"
    L"LINK=LINKTEXT=Two\u00A6FUNC=NONE\u00A6\r\nX-NOTE=kept\r\n"
    L"[TEXT-000]\r\nTEXTCOLOR=(0,0,0)\r\nPOSITION=(200,10,300,30)\r\nTEXT=Hello\r\n";

} // namespace

// Every key that a kind reads has words of its own (or is shown as the kind's words), each its
// own number in the word table; groups follow in their order, and each row once.
TEST(PropertyGrid, EveryKeyOfEveryKindIsNamedAndGrouped) {
    // Gathered over all kinds. Kinds share keys such as POSITION, so a repeated number is normal
    // here and the insert's result is not looked at.
    std::set<int> numbers;
    for (const ObjectKindRow& kind : ObjectKinds()) {
        SCOPED_TRACE(ToUtf8(kind.name));
        const std::vector<GridRow> rows = GridRowsOf(kind.kind);
        for (const ObjectKey& key : kind.keys) {
            // A companion key needs neither a name nor a row of its own.
            if (key.reading == KeyReading::Companion)
                continue;
            const GridRow asKey{GridRowKind::Key, key.name};
            const int number = PropertyNameNumber(asKey);
            EXPECT_GE(number, 0) << ToUtf8(key.name);
            EXPECT_LT(number, kPropertyNameCount) << ToUtf8(key.name);
            numbers.insert(number);
            // Once as a key, or (a text's TEXT) as the object's caption.
            const auto asKeys = std::count_if(rows.begin(), rows.end(), [&](const GridRow& row) {
                return row.kind == GridRowKind::Key && row.key == key.name;
            });
            // Counts as the caption only when no key row was found. A button's LINK has a key row
            // and is also its caption's key: that gives 1 + 0, not 2. A static's TEXT has no key
            // row and gives 0 + 1. A key listed twice or left out fails.
            const bool asCaption = asKeys == 0 && rows.front().kind == GridRowKind::Caption &&
                                   rows.front().key == key.name;
            EXPECT_EQ(asKeys + (asCaption ? 1 : 0), 1) << ToUtf8(key.name) << " in " << Names(rows);
        }
        for (size_t i = 1; i < rows.size(); ++i) {
            // The words at the top stand outside the group order, so a pair is compared only when
            // its first row is a key.
            if (rows[i - 1].kind == GridRowKind::Key) {
                EXPECT_LE(rows[i - 1].group, rows[i].group) << Names(rows);
            }
        }
    }
    // Unlike the keys, each of these three must bring a new number; one shared with a key or with
    // another of the three makes the insert fail.
    for (const GridRowKind words :
         {GridRowKind::Caption, GridRowKind::Tooltip, GridRowKind::Action})
        EXPECT_TRUE(numbers.insert(PropertyNameNumber({words})).second);
    // The set now holds the numbers of keys and words together, so a table entry that no key or
    // word uses makes it too small.
    EXPECT_EQ(static_cast<int>(numbers.size()), kPropertyNameCount) << "no number is left over";
    EXPECT_EQ(PropertyNameNumber({GridRowKind::Key, L"X-NOTE"}), -1);
}

TEST(PropertyGrid, WordsComeFirstThenTheGroups) {
    // The whole string is compared, so a new key of a kind must be added here at its exact place.
    const struct {
        ObjectKind kind;
        const char* rows;
    } cases[] = {
        {ObjectKind::Button, "(caption) (tooltip) (action) POSITION POSLOCK TYPE FRAMETYPE "
                             "FRCOLOR BKCOLOR BKTRANSPARENT IMAGEFILE TEXTCOLOR FONT OPTION TEXT "
                             "OBJECT LINK "},
        {ObjectKind::Static, "(caption) POSITION POSLOCK BFRAME FRCOLOR BKCOLOR BKTRANSPARENT "
                             "TEXTCOLOR FONT OPTION OBJECT "},
        {ObjectKind::GroupBox, "(caption) POSITION POSLOCK FRCOLOR BKCOLOR BKTRANSPARENT "
                               "BARHEIGHT BARSTYLE BARCOLOR TEXTCOLOR FONT ALIGNCENTER OPTION "
                               "OBJECT "},
        {ObjectKind::Tooltip, "POSITION POSLOCK BKCOLOR TRANSPARENT TEXTCOLOR FONT TEXT TOOLTIPEN "
                              "OPTION OBJECT "},
        {ObjectKind::Image, "POSITION POSLOCK BFRAME FRCOLOR IMAGEFILE OPTION TEXT OBJECT "},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Names(GridRowsOf(test.kind)), test.rows);
    const std::vector<GridRow> button = GridRowsOf(ObjectKind::Button);
    // The placeholder in the table above hides this key. LINK is also the last key row of a
    // button, so the same key backs two rows.
    EXPECT_EQ(button[0].key, L"LINK") << "a button's words live in its link";
    EXPECT_EQ(GridRowsOf(ObjectKind::Static)[0].key, L"TEXT");
    // The group depends on the kind as well as the key: TEXT comes late in a button's rows, but
    // right after FONT in a tooltip's.
    EXPECT_EQ(GroupOfKey(ObjectKind::Button, L"TEXT"), PropertyGroup::Advanced) << "no effect";
    EXPECT_EQ(GroupOfKey(ObjectKind::Tooltip, L"TEXT"), PropertyGroup::Text);
}

// Two buttons share their keys (and the key they both give beyond their kind's), a differing
// caption is marked; with a text, only what all three have is left: their caption and common
// keys, no tooltip, no action.
TEST(PropertyGrid, SeveralObjectsShowTheRowsTheyShare) {
    const CPageEditor editor = Editor(kTwoButtonsAndAText);
    const int first = editor.IndexOf(L"BUTTON-000");
    const int second = editor.IndexOf(L"BUTTON-001");
    const int text = editor.IndexOf(L"TEXT-000");

    // Gives a pointer into the list passed in, so the list must outlive it; that is why each
    // result below has a name. The key is compared for key rows only, and null means that there is
    // no such row.
    auto find = [](const std::vector<SelectionRow>& rows, GridRowKind kind,
                   const std::wstring& key = L"") -> const SelectionRow* {
        for (const SelectionRow& row : rows)
            if (row.row.kind == kind && (kind != GridRowKind::Key || row.row.key == key))
                return &row;
        return nullptr;
    };
    const std::vector<SelectionRow> one = SelectionRows(editor, {first});
    ASSERT_NE(find(one, GridRowKind::Action), nullptr) << "one button shows its action";
    // Not a key of the button kind: the row is there because the object itself holds the key.
    ASSERT_NE(find(one, GridRowKind::Key, L"X-NOTE"), nullptr);
    EXPECT_EQ(find(one, GridRowKind::Caption)->value, L"One");

    const std::vector<SelectionRow> two = SelectionRows(editor, {first, second});
    // Both buttons have FUNC=NONE, yet the row goes: an action is not shared even when it is
    // equal.
    EXPECT_EQ(find(two, GridRowKind::Action), nullptr);
    ASSERT_NE(find(two, GridRowKind::Caption), nullptr);
    EXPECT_TRUE(find(two, GridRowKind::Caption)->differs);
    ASSERT_NE(find(two, GridRowKind::Key, L"BKCOLOR"), nullptr);
    EXPECT_FALSE(find(two, GridRowKind::Key, L"BKCOLOR")->differs);
    EXPECT_EQ(find(two, GridRowKind::Key, L"BKCOLOR")->value, L"(1,2,3)");
    EXPECT_TRUE(find(two, GridRowKind::Key, L"POSITION")->differs);
    // Neither button has the key, but their kind does, so the row stays, marked as not present and
    // carrying the default.
    EXPECT_FALSE(find(two, GridRowKind::Key, L"FRAMETYPE")->present);
    EXPECT_EQ(find(two, GridRowKind::Key, L"FRAMETYPE")->row.defaultValue, L"FRAME3D");
    ASSERT_NE(find(two, GridRowKind::Key, L"X-NOTE"), nullptr);

    const std::vector<SelectionRow> three = SelectionRows(editor, {first, second, text});
    ASSERT_NE(find(three, GridRowKind::Caption), nullptr);
    EXPECT_EQ(find(three, GridRowKind::Tooltip), nullptr);
    EXPECT_EQ(find(three, GridRowKind::Key, L"TYPE"), nullptr);
    EXPECT_EQ(find(three, GridRowKind::Key, L"X-NOTE"), nullptr);
    ASSERT_NE(find(three, GridRowKind::Key, L"TEXTCOLOR"), nullptr);
    // One holder is enough for a key to be present. Here only the text has it, with (0,0,0), and
    // the two buttons without it make the row differ.
    EXPECT_TRUE(find(three, GridRowKind::Key, L"TEXTCOLOR")->present);
    EXPECT_TRUE(find(three, GridRowKind::Key, L"TEXTCOLOR")->differs) << "one is missing";

    EXPECT_TRUE(SelectionRows(editor, {}).empty());
    // One index out of range empties the whole result, not just that object's part.
    EXPECT_TRUE(SelectionRows(editor, {first, 99}).empty());
}

// A change of a shared row reaches every object, one undo step; words go where each kind keeps
// them. A value one of them cannot take leaves all as they were.
TEST(PropertyGrid, ChangeReachesEveryObjectInOneUndoStep) {
    CPageEditor editor = Editor(kTwoButtonsAndAText);
    // The indices are looked up once and used through all changes, undos and redos below, so none
    // of these may move an object.
    const std::vector<int> all = {editor.IndexOf(L"BUTTON-000"), editor.IndexOf(L"BUTTON-001"),
                                  editor.IndexOf(L"TEXT-000")};
    // This and the caption change below are two separate undo steps; the undo and redo checks
    // further down count on that order.
    ASSERT_TRUE(SetSelectionRow(editor, all, {GridRowKind::Key, L"TEXTCOLOR"}, L"(9,9,9)"));
    ASSERT_TRUE(SetSelectionRow(editor, all, {GridRowKind::Caption, L""}, L"Same"));
    for (const int object : all) {
        EXPECT_EQ(editor.Property(object, L"TEXTCOLOR"), L"(9,9,9)");
        EXPECT_EQ(ObjectWordsOf(editor, object, ObjectWords::Caption), L"Same");
    }
    // Only the LINKTEXT part is replaced; FUNC and the separators stay.
    EXPECT_EQ(editor.Property(all[0], L"LINK"), L"LINKTEXT=Same" + kSep + L"FUNC=NONE" + kSep);
    EXPECT_EQ(editor.Property(all[2], L"TEXT"), L"Same");
    // A change without effect must add no undo step either, or the next undo would not bring back
    // "One" and "Two".
    EXPECT_FALSE(SetSelectionRow(editor, all, {GridRowKind::Caption, L""}, L"Same"))
        << "nothing changed";

    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(ObjectWordsOf(editor, all[0], ObjectWords::Caption), L"One");
    EXPECT_EQ(ObjectWordsOf(editor, all[1], ObjectWords::Caption), L"Two");
    EXPECT_EQ(editor.Property(all[2], L"TEXT"), L"Hello");
    EXPECT_EQ(editor.Property(all[2], L"TEXTCOLOR"), L"(9,9,9)") << "the earlier step stays";
    ASSERT_TRUE(editor.Undo());
    // The buttons had no TEXTCOLOR at first, and a missing key reads as an empty string.
    EXPECT_EQ(editor.Property(all[1], L"TEXTCOLOR"), L"");

    // The button's caption cannot hold the link's separator; the text could: neither changes.
    EXPECT_FALSE(SetSelectionRow(editor, all, {GridRowKind::Caption, L""}, L"a\u00A6b"));
    EXPECT_EQ(editor.Property(all[2], L"TEXT"), L"Hello");
    EXPECT_EQ(ObjectWordsOf(editor, all[0], ObjectWords::Caption), L"One");
    // Both steps have been undone, so a step left by the refused change would show up here.
    EXPECT_FALSE(editor.CanUndo());
    // Nothing of the refused change waits to be redone: redo brings the colour back.
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(editor.Property(all[1], L"TEXTCOLOR"), L"(9,9,9)");
    // Redo brings back one step, the colour; the caption change was the second and is still
    // undone.
    EXPECT_EQ(editor.Property(all[2], L"TEXT"), L"Hello");
    // An action row can't be set this way, even for a single button.
    EXPECT_FALSE(SetSelectionRow(editor, {all[0]}, {GridRowKind::Action, L"LINK"}, L"FUNC=EXIT"));
}

TEST(ViewSettings, KeyNamesAreRemembered) {
    MemoryFileSystem files;
    const std::wstring file = L"C:\\Users\\me\\Kestrane\\Designer\\view.txt";
    // Only this folder exists; the write below still succeeds with the deeper ones missing.
    files.AddFolder(L"C:\\Users\\me");
    EXPECT_FALSE(ReadViewSettings(files, file).keyNames) << "words without a file";
    ASSERT_TRUE(WriteViewSettings(files, file, {true}));
    EXPECT_TRUE(ReadViewSettings(files, file).keyNames);
    ASSERT_TRUE(WriteViewSettings(files, file, {false}));
    EXPECT_FALSE(ReadViewSettings(files, file).keyNames);
    // A line without "=" is skipped, letter case in the name doesn't matter, and spaces around "="
    // are allowed.
    files.AddTextFile(file, "junk\r\nkeynames = 1\r\n");
    EXPECT_TRUE(ReadViewSettings(files, file).keyNames);
    // The name matches, but "yes" does not switch the setting on as "1" does.
    files.AddTextFile(file, "KeyNames=yes\r\n");
    EXPECT_FALSE(ReadViewSettings(files, file).keyNames);
    EXPECT_FALSE(WriteViewSettings(files, L"", {true})) << "no settings folder, nothing written";
}
