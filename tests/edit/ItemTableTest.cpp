// A button's popup items and list box as the designer's table edits them: read as the menu reads
// them, written back so that the menu shows what the table showed, untouched items byte for byte,
// values that the menu would read differently refused, everything one undo step.
#include "edit/ItemTable.h"

#include "base/Text.h"
#include "edit/PageEditor.h"
#include "model/ObjectKinds.h"
#include "model/SectionRecord.h"

#include <gtest/gtest.h>

namespace {

const Rect kPage{0, 0, 640, 465};
const std::wstring kP = L"\u00B6";

CPageEditor Editor(const std::wstring& text) {
    CKeyFileDocument document;
    document.Parse(EncodeUtf16LeWithBom(text));
    return CPageEditor(std::move(document), kPage, L"C:\\Medium");
}

std::wstring ButtonPage(const std::wstring& lines, const std::wstring& header = L"") {
    return header + L"[BUTTON-000]\r\nTYPE=COLOR\r\nPOSITION=(10,10,110,40)\r\n" + lines +
           L"[TEXT-000]\r\nTEXTCOLOR=(0,0,0)\r\nPOSITION=(200,10,300,30)\r\n";
}

// The button's index among the editor's objects (the text comes first in the menu's order).
int Button(const CPageEditor& editor) {
    return editor.IndexOf(L"BUTTON-000");
}

const PlannedObject& PlannedButton(const CPageEditor& editor) {
    for (const PlannedObject& object : editor.Plan().objects)
        if (object.section == L"BUTTON-000")
            return object;
    static const PlannedObject none;
    ADD_FAILURE() << "no button";
    return none;
}

std::wstring TextOf(const CPageEditor& editor) {
    const std::vector<uint8_t> bytes = editor.Document().Serialize();
    return DecodeUtf16Le(bytes.data() + 2, bytes.size() - 2);
}

// What the menu shows of the popup: the planned items' texts and functions, in menu order.
std::vector<std::wstring> MenuItems(const CPageEditor& editor) {
    std::vector<std::wstring> shown;
    for (const PlannedPopupItem& item : PlannedButton(editor).popupItems) {
        const std::wstring text = GetString(item.value, L"TEXT", L"");
        if (!text.empty())
            shown.push_back(text + L"|" + GetString(item.value, L"FUNC", L""));
    }
    return shown;
}

PopupItem NewItem(const std::wstring& text, const std::wstring& function,
                  const std::wstring& doc = L"") {
    PopupItem item;
    item.text = text;
    item.function = function;
    item.docFile = doc;
    return item;
}

const std::wstring kGappedItems = L"OPTION=POPUPMENU\r\n"
                                  L"Item-00=TEXT=First" +
                                  kP + L"FUNC=SUBMENU" + kP + L"DOC_FILE=a.menu" + kP + L"\r\n" +
                                  L"Item-05=TEXT=Second" + kP + L"FUNC=MESSAGEBOX" + kP +
                                  L"PARAM_FILE=Hi<BR>there" + kP + L"X-NOTE=kept" + kP + L"\r\n" +
                                  L"Item-07=FUNC=EXIT" + kP + L"TEXT=Third" + kP + L"\r\n";

} // namespace

TEST(ItemTable, ReadsItemsAsTheMenuDoesAndWritesNothingWhenUntouched) {
    CPageEditor editor = Editor(ButtonPage(kGappedItems));
    const std::vector<PopupItem> items = ReadPopupItems(editor, Button(editor));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].number, 0);
    EXPECT_EQ(items[1].number, 5);
    EXPECT_EQ(items[1].paramFile, L"Hi<BR>there");
    EXPECT_EQ(items[1].other, std::vector<std::wstring>{L"X-NOTE=kept"});
    EXPECT_EQ(items[2].text, L"Third");
    EXPECT_EQ(items[2].function, L"EXIT");

    const std::vector<uint8_t> before = editor.Document().Serialize();
    bool changed = true;
    EXPECT_EQ(WritePopupItems(editor, Button(editor), items, changed), ItemTableError::kNone);
    EXPECT_FALSE(changed);
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_EQ(editor.Document().Serialize(), before);
}

// After a move and an addition the gaps are closed up: the menu shows the items in table order,
// an untouched item keeps its record byte for byte under its new number, and one undo takes the
// whole table back.
TEST(ItemTable, EditReorderAndRemoveAreOneStepAndCloseUpGaps) {
    CPageEditor editor = Editor(ButtonPage(kGappedItems));
    const std::vector<uint8_t> before = editor.Document().Serialize();
    std::vector<PopupItem> items = ReadPopupItems(editor, Button(editor));
    ASSERT_EQ(items.size(), 3u);
    items[0].text = L"Erste Seite";             // edited
    std::swap(items[1], items[2]);              // Third before Second
    items.push_back(NewItem(L"Ende", L"EXIT")); // added
    bool changed = false;
    ASSERT_EQ(WritePopupItems(editor, Button(editor), items, changed), ItemTableError::kNone);
    EXPECT_TRUE(changed);

    const std::wstring text = TextOf(editor);
    EXPECT_NE(text.find(L"Item-00=TEXT=Erste Seite" + kP + L"FUNC=SUBMENU" + kP +
                        L"DOC_FILE=a.menu" + kP + L"\r\n"),
              std::wstring::npos)
        << text;
    EXPECT_NE(text.find(L"Item-01=FUNC=EXIT" + kP + L"TEXT=Third" + kP + L"\r\n"),
              std::wstring::npos)
        << text;
    EXPECT_NE(text.find(L"Item-02=TEXT=Second" + kP + L"FUNC=MESSAGEBOX" + kP +
                        L"PARAM_FILE=Hi<BR>there" + kP + L"X-NOTE=kept" + kP + L"\r\n"),
              std::wstring::npos)
        << text;
    EXPECT_NE(text.find(L"Item-03=TEXT=Ende" + kP + L"FUNC=EXIT" + kP + L"\r\n"),
              std::wstring::npos)
        << text;
    EXPECT_EQ(text.find(L"Item-05"), std::wstring::npos);
    EXPECT_EQ(text.find(L"Item-07"), std::wstring::npos);
    EXPECT_EQ(MenuItems(editor), (std::vector<std::wstring>{L"Erste Seite|SUBMENU", L"Third|EXIT",
                                                            L"Second|MESSAGEBOX", L"Ende|EXIT"}));

    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Document().Serialize(), before);
    EXPECT_FALSE(editor.CanUndo());

    // Removing all but one leaves exactly one key.
    items = ReadPopupItems(editor, Button(editor));
    items.erase(items.begin(), items.begin() + 2);
    ASSERT_EQ(WritePopupItems(editor, Button(editor), items, changed), ItemTableError::kNone);
    // Rows still in the order of their numbers keep them: only the removed keys go.
    EXPECT_EQ(MenuItems(editor), std::vector<std::wstring>{L"Third|EXIT"});
    EXPECT_NE(TextOf(editor).find(L"Item-07=FUNC=EXIT" + kP + L"TEXT=Third" + kP),
              std::wstring::npos);
    EXPECT_EQ(TextOf(editor).find(L"Item-00"), std::wstring::npos);
    EXPECT_EQ(TextOf(editor).find(L"Item-05"), std::wstring::npos);
}

// A changed item is written with TEXT first: in a record that has LINKTEXT ahead of TEXT, the
// menu finds "TEXT=" inside "LINKTEXT=" and shows the link text instead.
TEST(ItemTable, ChangedItemIsWrittenSoTheMenuReadsWhatTheTableShows) {
    CPageEditor editor = Editor(ButtonPage(L"OPTION=POPUPMENU\r\nItem-00=LINKTEXT=note" + kP +
                                           L"TEXT=Old" + kP + L"FUNC=EXIT" + kP + L"\r\n"));
    std::vector<PopupItem> items = ReadPopupItems(editor, Button(editor));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].text, L"note") << "read as the menu reads it";
    items[0].text = L"New";
    bool changed = false;
    ASSERT_EQ(WritePopupItems(editor, Button(editor), items, changed), ItemTableError::kNone);
    EXPECT_EQ(MenuItems(editor), std::vector<std::wstring>{L"New|EXIT"});
    EXPECT_EQ(ReadPopupItems(editor, Button(editor))[0].linkText, L"note");
}

// Values the menu would read otherwise are refused, and nothing at all is written.
TEST(ItemTable, RefusesValuesTheMenuWouldReadOtherwise) {
    const struct {
        const wchar_t* name;
        PopupItem item;
        ItemTableError error;
    } cases[] = {
        {L"pilcrow in text", NewItem(L"A\u00B6B", L"EXIT"), ItemTableError::kReservedCharacter},
        {L"line break", NewItem(L"A\r\nB", L"EXIT"), ItemTableError::kReservedCharacter},
        {L"pilcrow in file", NewItem(L"A", L"OPENDOC", L"a\u00B6FUNC=EXIT"),
         ItemTableError::kReservedCharacter},
        {L"key in text", NewItem(L"Save DOC_FILE=x", L"OPENDOC", L"a.pdf"),
         ItemTableError::kKeyInValue},
        {L"function hidden in text", NewItem(L"Run FUNC=EXIT", L""), ItemTableError::kKeyInValue},
        {L"no text", NewItem(L"", L"EXIT"), ItemTableError::kNoText},
        {L"too long", NewItem(std::wstring(4090, L'x'), L"EXIT"), ItemTableError::kTooLong},
    };
    for (const auto& test : cases) {
        CPageEditor editor = Editor(ButtonPage(kGappedItems));
        const std::vector<uint8_t> before = editor.Document().Serialize();
        std::vector<PopupItem> items = ReadPopupItems(editor, Button(editor));
        items[0].text = L"Changed"; // would be written, if the table could be
        items.push_back(test.item);
        bool changed = true;
        EXPECT_EQ(WritePopupItems(editor, Button(editor), items, changed), test.error) << test.name;
        EXPECT_FALSE(changed) << test.name;
        EXPECT_FALSE(editor.CanUndo()) << test.name;
        EXPECT_EQ(editor.Document().Serialize(), before) << test.name;
    }
    // A text that merely holds "=" or a key's name without it is fine.
    EXPECT_EQ(CheckPopupItem(NewItem(L"a=b TEXT FUNC", L"EXIT")), ItemTableError::kNone);
}

TEST(ItemTable, AtMostThirtyItems) {
    CPageEditor editor = Editor(ButtonPage(L"OPTION=POPUPMENU\r\n"));
    std::vector<PopupItem> items;
    for (int i = 0; i < 30; ++i)
        items.push_back(NewItem(L"Item " + DecimalText(i), L"EXIT"));
    bool changed = false;
    ASSERT_EQ(WritePopupItems(editor, Button(editor), items, changed), ItemTableError::kNone);
    EXPECT_EQ(MenuItems(editor).size(), 30u);
    EXPECT_EQ(MenuItems(editor).back(), L"Item 29|EXIT");
    items.push_back(NewItem(L"One more", L"EXIT"));
    EXPECT_EQ(WritePopupItems(editor, Button(editor), items, changed),
              ItemTableError::kTooManyItems);
    EXPECT_FALSE(changed);
}

// A page that stores its values as hexadecimal pairs gets its items so, and the menu reads them;
// the length limit counts the stored characters.
TEST(ItemTable, HexadecimalPageStoresItemsEncoded) {
    CPageEditor editor = Editor(ButtonPage(L"OPTION="
                                           L"504F5055504D454E55"
                                           L"\r\n",
                                           L"[APPLICATION]\r\nPW=1\r\n"));
    ASSERT_TRUE(PlannedButton(editor).hasPopupMenu);
    bool changed = false;
    ASSERT_EQ(WritePopupItems(editor, Button(editor), {NewItem(L"Hex", L"EXIT")}, changed),
              ItemTableError::kNone);
    EXPECT_NE(TextOf(editor).find(L"Item-00=544558543D486578B646554E433D45584954B6"),
              std::wstring::npos)
        << TextOf(editor);
    EXPECT_EQ(MenuItems(editor), std::vector<std::wstring>{L"Hex|EXIT"});
    EXPECT_EQ(WritePopupItems(editor, Button(editor), {NewItem(std::wstring(2100, L'x'), L"EXIT")},
                              changed),
              ItemTableError::kTooLong);
}

TEST(ItemTable, ListBoxSettingsReadAndWritten) {
    CPageEditor editor =
        Editor(ButtonPage(L"OPTION=LISTBOX\r\nLISTBOX=POSITION=(10,50,210,250)" + kP +
                          L"FOLDER=%CURRENTDIR%\\Docs" + kP + L"FILETYPE=*.pdf" + kP + L"\r\n"));
    ListBoxSettings settings = ReadListBox(editor, Button(editor));
    EXPECT_EQ(settings.position, L"(10,50,210,250)");
    EXPECT_EQ(settings.folder, L"%CURRENTDIR%\\Docs");
    EXPECT_EQ(settings.fileType, L"*.pdf");
    bool changed = true;
    ASSERT_EQ(WriteListBox(editor, Button(editor), settings, changed), ItemTableError::kNone);
    EXPECT_FALSE(changed);

    settings.folder = L"%CURRENTDIR%\\Handb\u00FCcher";
    settings.fileType = L"txt";
    ASSERT_EQ(WriteListBox(editor, Button(editor), settings, changed), ItemTableError::kNone);
    EXPECT_TRUE(changed);
    EXPECT_NE(TextOf(editor).find(L"LISTBOX=POSITION=(10,50,210,250)" + kP +
                                  L"FOLDER=%CURRENTDIR%\\Handb\u00FCcher" + kP + L"FILETYPE=txt" +
                                  kP + L"\r\n"),
              std::wstring::npos);
    const std::wstring planned = PlannedButton(editor).listBoxValue;
    EXPECT_EQ(GetString(planned, L"FOLDER", L""), L"C:\\Medium\\Handb\u00FCcher");
    EXPECT_EQ(PlannedButton(editor).listBoxId, 4910);

    const struct {
        const wchar_t* position;
        ItemTableError error;
    } positions[] = {
        {L"", ItemTableError::kNone}, // the menu's default
        {L"(0,0,200,200)", ItemTableError::kNone},
        {L"(10,10,5,5)", ItemTableError::kBadPosition},
        {L"(10,10,50)", ItemTableError::kBadPosition},
        {L"(-1,0,50,50)", ItemTableError::kBadPosition},
        {L"10,10,50,50", ItemTableError::kBadPosition},
        {L"(1,2,3,4)x", ItemTableError::kBadPosition},
        {L"(1,2,3,4)\u00B6", ItemTableError::kReservedCharacter},
    };
    for (const auto& test : positions) {
        ListBoxSettings other = settings;
        other.position = test.position;
        EXPECT_EQ(CheckListBox(other), test.error) << test.position;
    }
    ListBoxSettings hidden = settings;
    hidden.folder = L"Docs FILETYPE=exe";
    hidden.fileType.clear();
    EXPECT_EQ(CheckListBox(hidden), ItemTableError::kKeyInValue);
}

// A button without either gets one by its OPTION, which is what the menu decides by.
// The list box dialog edits exactly the keys the list box reads: its row of the kinds table.
TEST(ItemTable, ListBoxSettingsAreTheListBoxKindsKeys) {
    std::wstring record;
    for (const ObjectKey& key : KindRow(ObjectKind::ListBox).keys)
        AppendEntry(record, key.name, std::wstring(L"v-") + key.name);
    ListBoxSettings settings = ParseListBox(record);
    EXPECT_TRUE(settings.other.empty()) << ToUtf8(settings.other.front());
    settings.written.clear(); // written anew from the fields
    const std::wstring written = ListBoxRecord(settings);
    for (const ObjectKey& key : KindRow(ObjectKind::ListBox).keys)
        EXPECT_EQ(GetString(written, key.name, L""), std::wstring(L"v-") + key.name)
            << ToUtf8(key.name);
}

TEST(ItemTable, GivingAPopupMenuOrListBox) {
    CPageEditor editor = Editor(ButtonPage(L"OPTION=COPYAPP\r\n"));
    EXPECT_FALSE(PlannedButton(editor).hasPopupMenu);
    editor.BeginGroup();
    EXPECT_TRUE(GivePopupMenu(editor, Button(editor)));
    bool changed = false;
    ASSERT_EQ(WritePopupItems(editor, Button(editor), {NewItem(L"Eins", L"EXIT")}, changed),
              ItemTableError::kNone);
    editor.EndGroup();
    EXPECT_TRUE(PlannedButton(editor).hasPopupMenu);
    EXPECT_EQ(MenuItems(editor), std::vector<std::wstring>{L"Eins|EXIT"});
    ASSERT_TRUE(editor.Undo());
    EXPECT_FALSE(editor.CanUndo()) << "one step";
    EXPECT_EQ(editor.Property(Button(editor), L"OPTION"), L"COPYAPP");

    EXPECT_TRUE(GiveListBox(editor, Button(editor)));
    EXPECT_EQ(PlannedButton(editor).listBoxId, 4910);
    EXPECT_FALSE(GiveListBox(editor, Button(editor)));
}

TEST(ItemTable, ItemFunctionsLeaveOutWhatOnlyAButtonCarries) {
    const std::vector<std::wstring>& names = ItemFunctionNames();
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names.front(), L"UNDEF");
    EXPECT_EQ(names.back(), L"MESSAGEBOX");
    for (const std::wstring& name : names)
        EXPECT_TRUE(name != L"POPUPMENU" && name != L"LISTBOX") << name;
}
