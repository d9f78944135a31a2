#pragma once
// The rows of the designer's property grid. An object's words come first (a button's caption,
// tooltip and what its link does; a text's or group box's caption), then the keys its kind reads,
// grouped as a designer thinks of them: position and size, appearance, text, action, and the
// advanced keys (the raw link, the kind's name, keys without an effect, keys the kind does not
// read). Several objects show the rows they all have, each with their common value or a mark
// that they differ; a change of a row reaches every one of them in one undo step.
#include "edit/ObjectWords.h"
#include "edit/PageEditor.h"
#include "model/Kinds.h"

#include <string>
#include <vector>

enum class PropertyGroup { Position, Appearance, Text, Action, Advanced };
inline constexpr int kPropertyGroupCount = 5;

enum class GridRowKind {
    Caption, // the words the object shows (a button's LINKTEXT, a text's TEXT)
    Tooltip, // a button's TOOLTIP inside its LINK
    Action,  // what a button's LINK does (edited in the link's own dialog)
    Key      // one key of the section, as written
};

struct GridRow {
    GridRowKind kind = GridRowKind::Key;
    std::wstring key;          // the key of a Key row; where the words are kept otherwise
    std::wstring defaultValue; // what the menu takes when the key is missing
    PropertyGroup group = PropertyGroup::Advanced;
};

// The group of a key of an object's section; Advanced for keys it does not know.
PropertyGroup GroupOfKey(ObjectKind kind, const std::wstring& key);
// An object kind's rows: its words (without a group header), then its keys group by group, in
// the word table's order inside a group. Companion keys (list box, popup items) have
// dialogs of their own and are left out.
std::vector<GridRow> GridRowsOf(ObjectKind kind);

// The number of a row's name in the designer's word table (its string table entries follow
// this order); -1 for a key that has no words.
int PropertyNameNumber(const GridRow& row);
inline constexpr int kPropertyNameCount = 29;

// A row of the selected objects with what it shows.
struct SelectionRow {
    GridRow row;
    std::wstring value;   // as written (the words as edited); the first object's when they differ
    bool present = false; // some object's section has the key
    bool differs = false; // the objects do not all have the same value
};

// The rows all the objects have (in the first object's order), with their values; the keys their
// sections give beyond their kinds' own are listed when all give them. An action row only for a
// single button. Empty when objects is empty or names an object the editor does not have.
std::vector<SelectionRow> SelectionRows(const CPageEditor& editor, const std::vector<int>& objects);
// The value of a row of one object; empty when it has none.
std::wstring RowValue(const CPageEditor& editor, int object, const GridRow& row);
// Sets a row of every object to value, one undo step; a row that already has it stays. An action
// row is not set here. False when nothing changed, or when one of the objects cannot take the
// value: then none of them keeps it.
bool SetSelectionRow(CPageEditor& editor, const std::vector<int>& objects, const GridRow& row,
                     const std::wstring& value);
