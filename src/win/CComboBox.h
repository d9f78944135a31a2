#pragma once
// A combo box: a drop-down list, with or without an edit part. Indexes are those of the list;
// -1 is none.
#include "win/CWindow.h"

#include <string>

class CComboBox : public CWindow {
public:
    using CWindow::CWindow;

    // The index of the added string; negative when it could not be added.
    int AddString(const std::wstring& text) const {
        return static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
    }
    void ResetContent() const { Send(CB_RESETCONTENT); }
    int Count() const { return static_cast<int>(Send(CB_GETCOUNT)); }
    int SelectedIndex() const { return static_cast<int>(Send(CB_GETCURSEL)); }
    // -1 clears the selection.
    void SetSelectedIndex(int index) const { Send(CB_SETCURSEL, static_cast<WPARAM>(index)); }
    // Empty for an index the list does not have.
    std::wstring ItemText(int index) const;
    int ItemTextLength(int index) const {
        return static_cast<int>(Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
    }
    // The first item that is exactly text, compared without case; -1 for none.
    int FindExact(const std::wstring& text) const;
    void ShowDropDown(bool show) const { Send(CB_SHOWDROPDOWN, show ? TRUE : FALSE); }
};
