#pragma once
// The keys of the selected object beside the canvas: a list view of key, value and default, whose
// value is edited in place as text (double click, Return or F2; Return takes it, Escape drops it).
#include "core/PageEditor.h"

#include <windows.h>

#include <string>
#include <vector>

class CPropertyList {
public:
    bool Create(HWND parent, int listId, int editId);
    HWND List() const { return list_; }
    void Move(const RECT& area);

    // Shows the keys of editor's object at index (none for -1).
    void Show(const CPageEditor& editor, int index);
    void Clear();
    // The notification of the list view; true when handled.
    bool OnNotify(const NMHDR& header);
    // Return and Escape in the edit box, Return and F2 in the list; true when taken.
    bool PreTranslate(const MSG& message);
    // Takes the edited value into the editor; false when there was no edit or it was refused.
    bool Commit(CPageEditor& editor);
    bool Editing() const { return editing_ >= 0; }
    // Whether the window is the in-place edit box.
    bool IsEditBox(HWND window) const { return window && window == edit_; }
    void CancelEdit();

    // Set by the owner: called when an edit box closes with Return or loses the focus.
    void SetCommitTarget(HWND owner, UINT message) {
        owner_ = owner;
        commitMessage_ = message;
    }

private:
    struct Row {
        std::wstring key;
        std::wstring value;
    };
    void BeginEdit(int row);

    HWND list_ = nullptr;
    HWND edit_ = nullptr;
    HWND owner_ = nullptr;
    UINT commitMessage_ = 0;
    int object_ = -1;
    std::vector<Row> rows_;
    int editing_ = -1;
};
