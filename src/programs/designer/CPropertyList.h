#pragma once
// The property grid beside the canvas: the selected objects' rows in words (or by their keys),
// grouped under header rows, with value and default, a swatch before each colour, and a line
// under the grid with the format reference's entry for the selected row. A button's first rows
// are its caption, tooltip and what its link does; several objects show the rows they share.
// Return or a double click opens a row's own editor: the colour or font dialog, the open dialog
// for a file, a drop-down of the names, a toggle for a flag, a box of lines for a text, the link
// dialog for a button's action; F2 edits any value as plain text (Return takes it, Escape drops
// it; Ctrl+Return takes the lines of a text).
#include "edit/PageEditor.h"
#include "edit/PropertyGrid.h"
#include "win/CComboBox.h"
#include "win/CEdit.h"
#include "win/CListView.h"
#include "win/GdiHandles.h"

#include <windows.h>

#include <string>
#include <vector>

class CPropertyList {
public:
    bool Create(HWND parent, int listId, int editId, int referenceId);
    HWND List() const { return list_.Handle(); }
    // The grid takes the area but for the reference line at its bottom.
    void Move(const RECT& area);

    // Shows the rows of editor's objects at those indices (none for an empty list).
    void Show(const CPageEditor& editor, const std::vector<int>& objects);
    void Clear();
    // Rows named by their keys instead of in words; shown at the next Show.
    void SetKeyNames(bool on) { keyNames_ = on; }
    bool KeyNames() const { return keyNames_; }
    // The notifications of the list view; true when handled, with the result to return.
    bool OnNotify(const NMHDR& header, LRESULT& result);
    // A notification of an in-place editor (sent with editId); true when its value should be taken.
    bool OnCommand(UINT code, HWND control);
    // Return and Escape in the edit box, Return and F2 in the list; true when taken.
    bool PreTranslate(const MSG& message);
    // Takes the edited value into the editor (for every object shown, one undo step); false when
    // there was no edit or it was refused.
    bool Commit(CPageEditor& editor);
    bool Editing() const { return editing_ >= 0; }
    // What the format reference names the selected row by: its section and key as a page writes
    // them (a button's caption is the link's LINKTEXT) and its value as written (empty when
    // absent); false when no row of a key is selected.
    bool CurrentRow(std::wstring& section, std::wstring& key, std::wstring& value) const;
    // Whether the window is one of the in-place editors.
    bool IsEditBox(HWND window) const {
        return window &&
               (window == edit_.Handle() || window == lines_.Handle() || window == names_.Handle());
    }
    void CancelEdit();

    // Set by the owner: called when an edit box closes with Return or loses the focus.
    void SetCommitTarget(HWND owner, UINT message) {
        owner_ = owner;
        commitMessage_ = message;
    }
    // The folder "%CURRENTDIR%" stands for: files inside it are written relative to it.
    void SetProjectFolder(const std::wstring& folder) { projectFolder_ = folder; }

    enum class Editor { Text, Lines, Colour, Font, File, Name, Flag, Link, None };

private:
    static Editor EditorOf(const std::wstring& section, const std::wstring& key);
    // "(red,green,blue)", each part held to 0..255; false when the value is not one.
    static bool ParseColour(const std::wstring& value, COLORREF& colour);
    struct Row {
        bool header = false; // a group's header row
        GridRow grid;
        std::wstring value; // as written; the first object's when they differ
        bool differs = false;
        Editor editor = Editor::Text;
    };
    std::wstring NameOf(const Row& row) const;
    std::wstring ShownValue(const Row& row) const;
    // The format reference's section and key of a row; false for a header.
    bool ReferenceOf(const Row& row, std::wstring& section, std::wstring& key) const;
    void ShowReference();
    void FitNameColumn();
    void FitValueColumns();
    // Draws a colour value with its swatch; false when the cell is not one.
    bool DrawColourCell(const NMLVCUSTOMDRAW& draw) const;
    bool ValidRow(int row) const { return row >= 0 && static_cast<size_t>(row) < rows_.size(); }

    // The row's own editor; a dialog or a toggle gives its value at once.
    void Activate(int row);
    void BeginEdit(int row, const CEdit& box, const std::wstring& text, int lines);
    // Puts an in-place box over a cell (at least minimumWidth wide) and gives it the focus.
    static void ShowOver(const CWindow& box, const RECT& cell, int minimumWidth, int height);
    void BeginNames(int row);
    // A value chosen without an in-place box: taken by the next Commit.
    void Choose(int row, const std::wstring& value);
    bool CellRect(int row, RECT& cell) const;
    const std::wstring& Current(const Row& row) const {
        return row.value.empty() ? row.grid.defaultValue : row.value;
    }

    CListView list_;
    CEdit edit_;
    CEdit lines_;
    CComboBox names_;
    CEdit reference_;
    UniqueFont headerFont_;
    HWND active_ = nullptr; // the in-place box being edited, if any
    HWND owner_ = nullptr;
    UINT commitMessage_ = 0;
    std::vector<int> objects_;
    std::wstring section_; // the first object's
    std::wstring option_;  // the first object's OPTION, which a button's link goes with
    std::wstring projectFolder_;
    std::vector<Row> rows_;
    bool keyNames_ = false;
    int nameWidth_ = 100;
    int editing_ = -1;
    bool chosen_ = false;
    std::wstring chosenValue_;
};
