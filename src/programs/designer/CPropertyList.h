#pragma once
// The keys of the selected object beside the canvas: a list view of key, value and default. Return
// or a double click opens the key's own editor: the colour or font dialog, the open dialog for a
// file, a drop-down of the names, a toggle for a flag, a box of lines for a text; F2 edits any
// value as plain text (Return takes it, Escape drops it; Ctrl+Return takes the lines of a text).
#include "edit/PageEditor.h"
#include "win/CComboBox.h"
#include "win/CEdit.h"
#include "win/CListView.h"

#include <windows.h>

#include <string>
#include <vector>

class CPropertyList {
public:
    bool Create(HWND parent, int listId, int editId);
    HWND List() const { return list_.Handle(); }
    void Move(const RECT& area);

    // Shows the keys of editor's object at index (none for -1).
    void Show(const CPageEditor& editor, int index);
    void Clear();
    // The notification of the list view; true when handled.
    bool OnNotify(const NMHDR& header);
    // A notification of an in-place editor (sent with editId); true when its value should be taken.
    bool OnCommand(UINT code, HWND control);
    // Return and Escape in the edit box, Return and F2 in the list; true when taken.
    bool PreTranslate(const MSG& message);
    // Takes the edited value into the editor; false when there was no edit or it was refused.
    bool Commit(CPageEditor& editor);
    bool Editing() const { return editing_ >= 0; }
    // The section, key and value (as written; empty when absent) of the row the list has
    // selected; false when none is.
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

    enum class Editor { Text, Lines, Colour, Font, File, Name, Flag };

private:
    struct Row {
        std::wstring key;
        std::wstring value;
        std::wstring defaultValue;
        Editor editor = Editor::Text;
    };
    // The key's own editor; a dialog or a toggle gives its value at once.
    void Activate(int row);
    void BeginEdit(int row, const CEdit& box, const std::wstring& text, int lines);
    // Puts an in-place box over a cell (at least minimumWidth wide) and gives it the focus.
    static void ShowOver(const CWindow& box, const RECT& cell, int minimumWidth, int height);
    void BeginNames(int row);
    // A value chosen without an in-place box: taken by the next Commit.
    void Choose(int row, const std::wstring& value);
    bool CellRect(int row, RECT& cell) const;
    const std::wstring& Current(const Row& row) const {
        return row.value.empty() ? row.defaultValue : row.value;
    }

    CListView list_;
    CEdit edit_;
    CEdit lines_;
    CComboBox names_;
    HWND active_ = nullptr; // the in-place box being edited, if any
    HWND owner_ = nullptr;
    UINT commitMessage_ = 0;
    int object_ = -1;
    std::wstring section_;
    std::wstring projectFolder_;
    std::vector<Row> rows_;
    int editing_ = -1;
    bool chosen_ = false;
    std::wstring chosenValue_;
};
