#pragma once
// A list view in report style: rows of cells under column headers. Rows and columns count from
// 0; -1 is none.
#include "win/CWindow.h"

#include <commctrl.h>

#include <string>

class CListView : public CWindow {
public:
    using CWindow::CWindow;

    // Sets the extended styles of mask to those of styles.
    void SetExtendedStyle(DWORD mask, DWORD styles) const {
        Send(LVM_SETEXTENDEDLISTVIEWSTYLE, mask, styles);
    }
    void InsertColumn(int column, const std::wstring& title, int width) const;
    // A row at index with text in its first cell; the index it got, -1 when none.
    int InsertItem(int index, const std::wstring& text) const;
    void SetItemText(int row, int column, const std::wstring& text) const;
    std::wstring ItemText(int row, int column) const;
    void DeleteAllItems() const { Send(LVM_DELETEALLITEMS); }
    int Count() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }
    // The first selected row.
    int SelectedIndex() const {
        return static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }
    // Selects and focuses the row alone (-1: none) and scrolls it into view.
    void Select(int row) const;
    void EnsureVisible(int row) const { Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE); }
    // The bounds of a cell in the list's client coordinates; false for a row it does not have.
    bool CellRect(int row, int column, RECT& cell) const;

private:
    void SetItemState(int row, UINT state, UINT mask) const;
};
