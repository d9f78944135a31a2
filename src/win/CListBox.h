#pragma once
// A list box of strings. Indexes are those of the list; -1 is none.
#include "win/CWindow.h"

#include <string>

class CListBox : public CWindow {
public:
    using CWindow::CWindow;

    // The index of the added string; negative when it could not be added.
    int AddString(const std::wstring& text) const {
        return static_cast<int>(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
    }
    void DeleteString(int index) const { Send(LB_DELETESTRING, static_cast<WPARAM>(index)); }
    void ResetContent() const { Send(LB_RESETCONTENT); }
    int Count() const { return static_cast<int>(Send(LB_GETCOUNT)); }
    int SelectedIndex() const { return static_cast<int>(Send(LB_GETCURSEL)); }
    // -1 clears the selection.
    void SetSelectedIndex(int index) const { Send(LB_SETCURSEL, static_cast<WPARAM>(index)); }
    // Empty for an index the list does not have.
    std::wstring ItemText(int index) const;
    void SetTopIndex(int index) const { Send(LB_SETTOPINDEX, static_cast<WPARAM>(index)); }
    // Fills the list with the names of files that a pattern matches (LB_DIR's attributes).
    void AddFiles(UINT attributes, const std::wstring& pattern) const {
        Send(LB_DIR, attributes, reinterpret_cast<LPARAM>(pattern.c_str()));
    }
    // Makes the list scroll sideways far enough to show all of text in its font.
    void WidenFor(const std::wstring& text) const;
    int HorizontalExtent() const { return static_cast<int>(Send(LB_GETHORIZONTALEXTENT)); }
    void SetHorizontalExtent(int pixels) const {
        Send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(pixels));
    }
};
