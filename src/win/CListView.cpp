#include "win/CListView.h"

void CListView::InsertColumn(int column, const std::wstring& title, int width) const {
    std::wstring text = title;
    LVCOLUMNW header{};
    header.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    header.pszText = text.data();
    header.cx = width;
    header.iSubItem = column;
    Send(LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&header));
}

int CListView::InsertItem(int index, const std::wstring& text) const {
    std::wstring copy = text;
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = copy.data();
    return static_cast<int>(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

void CListView::SetItemText(int row, int column, const std::wstring& text) const {
    std::wstring copy = text;
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = copy.data();
    Send(LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

std::wstring CListView::ItemText(int row, int column) const {
    // The message gives no length: the buffer grows until the text fits with room to spare.
    for (size_t size = 256;; size *= 2) {
        std::wstring text(size, L'\0');
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = text.data();
        item.cchTextMax = static_cast<int>(size);
        const LRESULT copied =
            Send(LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        if (copied < 0 || static_cast<size_t>(copied) + 1 < size || size >= (1u << 20)) {
            text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
            return text;
        }
    }
}

void CListView::SetItemState(int row, UINT state, UINT mask) const {
    LVITEMW item{};
    item.stateMask = mask;
    item.state = state;
    Send(LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void CListView::Select(int row) const {
    constexpr UINT kSelectedAndFocused = LVIS_SELECTED | LVIS_FOCUSED;
    SetItemState(-1, 0, kSelectedAndFocused);
    if (row < 0)
        return;
    SetItemState(row, kSelectedAndFocused, kSelectedAndFocused);
    EnsureVisible(row);
}

bool CListView::CellRect(int row, int column, RECT& cell) const {
    cell = {};
    cell.top = column;
    cell.left = LVIR_BOUNDS;
    return Send(LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell)) != 0;
}
