#include "designer/CPropertyList.h"

#include "designer/PropertyKeys.h"
#include "designer/resource.h"
#include "win/Resources.h"

#include <commctrl.h>

#include <algorithm>

namespace {

void AddColumn(HWND list, int index, UINT textId, int width) {
    std::wstring text = LoadResourceString(textId);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = text.data();
    column.cx = width;
    column.iSubItem = index;
    SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&column));
}

void SetCell(HWND list, int row, int column, const std::wstring& text) {
    std::wstring copy = text;
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = copy.data();
    if (column == 0)
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    else
        SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
}

bool Listed(const std::vector<PropertyKey>& keys, const std::wstring& name) {
    return std::any_of(keys.begin(), keys.end(), [&](const PropertyKey& key) {
        return _wcsicmp(key.name.c_str(), name.c_str()) == 0;
    });
}

} // namespace

bool CPropertyList::Create(HWND parent, int listId, int editId) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    list_ =
        CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | LVS_REPORT |
                            LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                        0, 0, 10, 10, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(listId)),
                        instance, nullptr);
    if (!list_)
        return false;
    SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    AddColumn(list_, 0, IDS_COLUMN_KEY, 100);
    AddColumn(list_, 1, IDS_COLUMN_VALUE, 130);
    AddColumn(list_, 2, IDS_COLUMN_DEFAULT, 90);
    // The edit box is a child of the list, so that it scrolls and clips with it.
    edit_ =
        CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 10, 10, list_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(editId)), instance, nullptr);
    SendMessageW(edit_, WM_SETFONT, SendMessageW(list_, WM_GETFONT, 0, 0), FALSE);
    return edit_ != nullptr;
}

void CPropertyList::Move(const RECT& area) {
    MoveWindow(list_, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

void CPropertyList::Show(const CPageEditor& editor, int index) {
    CancelEdit();
    SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
    rows_.clear();
    object_ = index;
    const auto& objects = editor.Objects();
    if (index >= 0 && static_cast<size_t>(index) < objects.size()) {
        const EditorObject& object = objects[static_cast<size_t>(index)];
        const CKeyFileDocument& document = editor.Document();
        std::vector<PropertyKey> keys = PropertyKeysOf(object.kind);
        // Keys the kind does not read stay in the file; they are listed after its own.
        for (const std::wstring& name : document.Keys(object.section))
            if (!Listed(keys, name))
                keys.push_back({name, L""});
        for (const PropertyKey& key : keys) {
            if (std::any_of(rows_.begin(), rows_.end(), [&](const Row& row) {
                    return _wcsicmp(row.key.c_str(), key.name.c_str()) == 0;
                }))
                continue; // a key some kinds list twice
            const int row = static_cast<int>(rows_.size());
            const bool present = document.HasKey(object.section, key.name);
            Row entry{key.name, present ? document.Get(object.section, key.name) : L""};
            SetCell(list_, row, 0, entry.key);
            SetCell(list_, row, 1, entry.value);
            SetCell(list_, row, 2, key.defaultValue);
            rows_.push_back(std::move(entry));
        }
    }
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
}

void CPropertyList::Clear() {
    CancelEdit();
    SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
    rows_.clear();
    object_ = -1;
}

bool CPropertyList::OnNotify(const NMHDR& header) {
    if (header.hwndFrom != list_)
        return false;
    if (header.code == NM_DBLCLK) {
        const auto& activate = reinterpret_cast<const NMITEMACTIVATE&>(header);
        BeginEdit(activate.iItem);
        return true;
    }
    return false;
}

void CPropertyList::BeginEdit(int row) {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size())
        return;
    RECT cell{};
    cell.top = 1; // the value column
    cell.left = LVIR_BOUNDS;
    if (!SendMessageW(list_, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                      reinterpret_cast<LPARAM>(&cell)))
        return;
    editing_ = row;
    SetWindowTextW(edit_, rows_[static_cast<size_t>(row)].value.c_str());
    MoveWindow(edit_, cell.left, cell.top, std::max(60L, cell.right - cell.left),
               cell.bottom - cell.top + 2, TRUE);
    ShowWindow(edit_, SW_SHOW);
    SetFocus(edit_);
    SendMessageW(edit_, EM_SETSEL, 0, -1);
}

void CPropertyList::CancelEdit() {
    editing_ = -1;
    if (edit_ && IsWindowVisible(edit_)) {
        const bool hadFocus = GetFocus() == edit_;
        ShowWindow(edit_, SW_HIDE);
        if (hadFocus)
            SetFocus(list_);
    }
}

bool CPropertyList::PreTranslate(const MSG& message) {
    if (message.message != WM_KEYDOWN)
        return false;
    if (message.hwnd == edit_ && editing_ >= 0) {
        if (message.wParam == VK_RETURN) {
            if (owner_)
                SendMessageW(owner_, commitMessage_, 0, 0);
            return true;
        }
        if (message.wParam == VK_ESCAPE) {
            CancelEdit();
            return true;
        }
        return false;
    }
    if (message.hwnd == list_ && (message.wParam == VK_RETURN || message.wParam == VK_F2)) {
        BeginEdit(static_cast<int>(
            SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)));
        return true;
    }
    return false;
}

bool CPropertyList::Commit(CPageEditor& editor) {
    if (editing_ < 0 || static_cast<size_t>(editing_) >= rows_.size())
        return false;
    const int length = GetWindowTextLengthW(edit_);
    std::wstring value(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(edit_, value.data(), length + 1);
    value.resize(static_cast<size_t>(length));
    const Row row = rows_[static_cast<size_t>(editing_)];
    CancelEdit();
    if (value == row.value)
        return false;
    return editor.SetProperty(object_, row.key, value);
}
