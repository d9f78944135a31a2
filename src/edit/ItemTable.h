#pragma once
// A button's popup menu items and list box settings as the designer edits them: read from the
// button's section as the menu reads them, and written back as the records the menu reads. An
// item that was not changed keeps its record byte for byte.
//
// The menu shows the items that have a value in number order, whatever the numbers: items that
// still stand in the order of the numbers they were read from keep them (an edit or a removal
// touches only its own key); after a move or an addition all are written as "Item-00",
// "Item-01", ... in table order, which closes up the gaps and shows the same menu.
#include <string>
#include <vector>

class CPageEditor;

// One item of a popup menu: its "Item-NN" record, "TEXT" and the keys of a function link.
struct PopupItem {
    int number = -1; // the NN it was read from; -1 for a new item
    std::wstring text;
    std::wstring function; // "FUNC" as written: "SUBMENU"; empty when not linked
    std::wstring docFile;
    std::wstring exeFile;
    std::wstring paramFile;
    std::wstring folderFile;
    std::wstring errorFile;
    std::wstring linkText; // as written, "<BR>" and all
    std::wstring tooltip;
    std::wstring option;
    std::vector<std::wstring> other; // entries the menu does not read, kept in their order
    std::wstring written;            // the record as read; empty for a new item
};

// A button's list box: its "LISTBOX" record.
struct ListBoxSettings {
    std::wstring position; // "(left,top,right,bottom)"; empty: the menu's (0,0,200,200)
    std::wstring folder;   // "%CURRENTDIR%" stands for the page's folder
    std::wstring fileType; // "pdf", ".pdf" and "*.pdf" list the same files
    std::vector<std::wstring> other;
    std::wstring written;
};

// Why a table cannot be written as it stands.
enum class ItemTableError {
    kNone,
    kTooManyItems,      // more than the menu's 30 items
    kNoText,            // a new or changed item without text: the menu would not show it
    kReservedCharacter, // a value holds U+00B6 (ends a value) or a line break
    kKeyInValue,        // a value holds a key and "=" that the menu would read as its own entry
    kTooLong,           // the record is longer than the menu reads a value
    kBadPosition,       // not four numbers in brackets making a rectangle
};

// The item as the menu reads it from a record (the first occurrence of each key counts).
PopupItem ParsePopupItem(const std::wstring& record, int number);
// The record to write: the one read when nothing changed, else "TEXT" first (a later "TEXT="
// would be found inside "LINKTEXT="), the set link keys and the other entries.
std::wstring PopupItemRecord(const PopupItem& item);
ItemTableError CheckPopupItem(const PopupItem& item);

ListBoxSettings ParseListBox(const std::wstring& record);
std::wstring ListBoxRecord(const ListBoxSettings& settings);
ItemTableError CheckListBox(const ListBoxSettings& settings);

// The items of the button that is object `index` of the editor, in number order.
std::vector<PopupItem> ReadPopupItems(const CPageEditor& editor, int index);
// Checks the whole table first and writes nothing unless all of it can be written; then writes
// only the keys whose value changes, all as one undo step. Returns the error, or kNone with
// `changed` telling whether anything was written.
ItemTableError WritePopupItems(CPageEditor& editor, int index, const std::vector<PopupItem>& items,
                               bool& changed);

ListBoxSettings ReadListBox(const CPageEditor& editor, int index);
ItemTableError WriteListBox(CPageEditor& editor, int index, const ListBoxSettings& settings,
                            bool& changed);

// Gives a button that has neither a popup menu nor a list box one of them: its "OPTION" says
// which (the menu decides by it). One undo step; false when nothing changed.
bool GivePopupMenu(CPageEditor& editor, int index);
bool GiveListBox(CPageEditor& editor, int index);

// The functions an item may run: those of a link but a popup menu and a list box, which only a
// button can carry.
const std::vector<std::wstring>& ItemFunctionNames();
