#include "programs/designer/CPopupItemsDlg.h"

#include "base/Text.h"
#include "edit/PageEditor.h"
#include "model/PagePlan.h"
#include "programs/designer/ItemsText.h"
#include "programs/designer/ProjectFileChooser.h"
#include "programs/designer/ProjectPath.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "ui/BrowseForFolder.h"
#include "ui/DialogText.h"
#include "win/Resources.h"

#include <commctrl.h>

#include <algorithm>

namespace {

enum Column { kNumber, kText, kFunction, kFile };

constexpr UINT kKeepSelection = WM_APP + 1;

// The file the item's function mainly works on, for the table.
const std::wstring& MainFile(const PopupItem& item) {
    const std::wstring& f = item.function;
    if (f == L"STARTEXE")
        return item.exeFile;
    if (f == L"FIND" || f == L"EXPLORE")
        return item.folderFile;
    if (f == L"MESSAGEBOX")
        return item.paramFile;
    if (f == L"EXIT" && item.docFile.empty())
        return item.exeFile;
    return item.docFile;
}

std::wstring* FieldOf(PopupItem& item, UINT id) {
    switch (id) {
    case IDC_ITEMS_TEXT:
        return &item.text;
    case IDC_ITEMS_DOC:
        return &item.docFile;
    case IDC_ITEMS_EXE:
        return &item.exeFile;
    case IDC_ITEMS_PARAM:
        return &item.paramFile;
    case IDC_ITEMS_FOLDER:
        return &item.folderFile;
    default:
        return nullptr;
    }
}

const UINT kFieldIds[] = {IDC_ITEMS_TEXT, IDC_ITEMS_DOC, IDC_ITEMS_EXE, IDC_ITEMS_PARAM,
                          IDC_ITEMS_FOLDER};

void AddColumn(HWND table, int index, UINT textId, int width) {
    std::wstring text = LoadResourceString(textId);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = text.data();
    column.cx = width;
    column.iSubItem = index;
    SendMessageW(table, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&column));
}

void SetCell(HWND table, int row, int column, std::wstring text) {
    LVITEMW cell{};
    cell.iSubItem = column;
    cell.pszText = text.data();
    SendMessageW(table, LVM_SETITEMTEXTW, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&cell));
}

} // namespace

CPopupItemsDlg::CPopupItemsDlg(CPageEditor& editor, int object, bool giveOption)
    : CDialog(IDD_ITEMS_POPUP), editor_(editor), object_(object), giveOption_(giveOption) {}

HWND CPopupItemsDlg::Table() const {
    return GetDlgItem(Hwnd(), IDC_ITEMS_TABLE);
}

BOOL CPopupItemsDlg::OnInitDialog() {
    items_ = ReadPopupItems(editor_, object_);
    const HWND table = Table();
    SendMessageW(table, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    RECT box{};
    GetClientRect(table, &box);
    const int width = box.right - box.left - GetSystemMetrics(SM_CXVSCROLL);
    AddColumn(table, kNumber, IDS_ITEMS_COLUMN_NUMBER, width * 8 / 100);
    AddColumn(table, kText, IDS_ITEMS_COLUMN_TEXT, width * 36 / 100);
    AddColumn(table, kFunction, IDS_ITEMS_COLUMN_FUNCTION, width * 22 / 100);
    AddColumn(table, kFile, IDS_ITEMS_COLUMN_FILE, width * 34 / 100);
    const HWND functions = GetDlgItem(Hwnd(), IDC_ITEMS_FUNCTION);
    for (const std::wstring& name : ItemFunctionNames())
        SendMessageW(functions, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    FillTable();
    Select(items_.empty() ? -1 : 0);
    return TRUE;
}

void CPopupItemsDlg::FillRow(int row) {
    const PopupItem& item = items_[static_cast<size_t>(row)];
    SetCell(Table(), row, kNumber, DecimalText(row, 2));
    SetCell(Table(), row, kText, item.text);
    SetCell(Table(), row, kFunction, item.function);
    SetCell(Table(), row, kFile, MainFile(item));
}

void CPopupItemsDlg::FillTable() {
    const HWND table = Table();
    SendMessageW(table, LVM_DELETEALLITEMS, 0, 0);
    for (size_t row = 0; row < items_.size(); ++row) {
        LVITEMW line{};
        line.mask = LVIF_TEXT;
        line.iItem = static_cast<int>(row);
        wchar_t empty[] = L"";
        line.pszText = empty;
        SendMessageW(table, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&line));
        FillRow(static_cast<int>(row));
    }
}

void CPopupItemsDlg::Select(int row) {
    selected_ = row;
    const HWND table = Table();
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = 0;
    SendMessageW(table, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(&state));
    if (row >= 0) {
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(table, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&state));
        SendMessageW(table, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    }
    selected_ = row;
    ShowSelected();
}

void CPopupItemsDlg::ShowSelected() {
    showing_ = true;
    const bool has = selected_ >= 0 && static_cast<size_t>(selected_) < items_.size();
    PopupItem none;
    PopupItem& item = has ? items_[static_cast<size_t>(selected_)] : none;
    for (const UINT id : kFieldIds) {
        SetItemText(Hwnd(), static_cast<int>(id), *FieldOf(item, id));
        EnableWindow(GetDlgItem(Hwnd(), static_cast<int>(id)), has);
    }
    const HWND functions = GetDlgItem(Hwnd(), IDC_ITEMS_FUNCTION);
    // A name the list does not have stays as written until another is chosen.
    LRESULT at = SendMessageW(functions, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(item.function.c_str()));
    if (at == CB_ERR && has && !item.function.empty())
        at = SendMessageW(functions, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(item.function.c_str()));
    SendMessageW(functions, CB_SETCURSEL, item.function.empty() ? 0 : static_cast<WPARAM>(at), 0);
    EnableWindow(functions, has);
    for (const UINT id : {IDC_ITEMS_DOC_BROWSE, IDC_ITEMS_EXE_BROWSE, IDC_ITEMS_FOLDER_BROWSE})
        EnableWindow(GetDlgItem(Hwnd(), static_cast<int>(id)), has);
    showing_ = false;
    UpdateButtons();
}

void CPopupItemsDlg::UpdateButtons() {
    const int count = static_cast<int>(items_.size());
    EnableWindow(GetDlgItem(Hwnd(), IDC_ITEMS_ADD), count < kPopupItemCount);
    EnableWindow(GetDlgItem(Hwnd(), IDC_ITEMS_REMOVE), selected_ >= 0);
    EnableWindow(GetDlgItem(Hwnd(), IDC_ITEMS_UP), selected_ > 0);
    EnableWindow(GetDlgItem(Hwnd(), IDC_ITEMS_DOWN), selected_ >= 0 && selected_ + 1 < count);
}

void CPopupItemsDlg::TakeField(UINT id) {
    if (showing_ || selected_ < 0 || static_cast<size_t>(selected_) >= items_.size())
        return;
    PopupItem& item = items_[static_cast<size_t>(selected_)];
    if (id == IDC_ITEMS_FUNCTION) {
        const HWND functions = GetDlgItem(Hwnd(), IDC_ITEMS_FUNCTION);
        const LRESULT at = SendMessageW(functions, CB_GETCURSEL, 0, 0);
        if (at == CB_ERR)
            return;
        wchar_t name[64] = L"";
        if (SendMessageW(functions, CB_GETLBTEXTLEN, static_cast<WPARAM>(at), 0) < 64)
            SendMessageW(functions, CB_GETLBTEXT, static_cast<WPARAM>(at),
                         reinterpret_cast<LPARAM>(name));
        // An item that was not linked stays without FUNC while UNDEF is shown for it.
        if (!(item.function.empty() && std::wstring(name) == L"UNDEF"))
            item.function = name;
    } else if (std::wstring* field = FieldOf(item, id)) {
        *field = GetItemText(Hwnd(), static_cast<int>(id));
    }
    FillRow(selected_);
}

void CPopupItemsDlg::OnAdd() {
    if (items_.size() >= static_cast<size_t>(kPopupItemCount))
        return;
    PopupItem item;
    item.text = LoadResourceString(IDS_ITEMS_NEW_ITEM);
    item.function = L"OPENDOC";
    const int row = selected_ < 0 ? static_cast<int>(items_.size()) : selected_ + 1;
    items_.insert(items_.begin() + row, std::move(item));
    FillTable();
    Select(row);
    const HWND text = GetDlgItem(Hwnd(), IDC_ITEMS_TEXT);
    SetFocus(text);
    SendMessageW(text, EM_SETSEL, 0, -1);
}

void CPopupItemsDlg::OnRemove() {
    if (selected_ < 0 || static_cast<size_t>(selected_) >= items_.size())
        return;
    items_.erase(items_.begin() + selected_);
    FillTable();
    Select(std::min(selected_, static_cast<int>(items_.size()) - 1));
}

void CPopupItemsDlg::Move(int by) {
    const int to = selected_ + by;
    if (selected_ < 0 || to < 0 || to >= static_cast<int>(items_.size()))
        return;
    std::swap(items_[static_cast<size_t>(selected_)], items_[static_cast<size_t>(to)]);
    FillRow(selected_);
    FillRow(to);
    Select(to);
}

void CPopupItemsDlg::BrowseFile(UINT field) {
    std::wstring file;
    if (ChooseProjectFile(Hwnd(), editor_.BaseFolder(), std::wstring(),
                          LoadResourceString(IDS_ITEMS_OPEN_FILTER), file))
        SetItemText(Hwnd(), static_cast<int>(field), file);
}

void CPopupItemsDlg::BrowseFolder() {
    std::wstring folder;
    if (BrowseForFolder(Hwnd(), LoadResourceString(IDS_ITEMS_BROWSE_FOLDER), folder))
        SetItemText(Hwnd(), IDC_ITEMS_FOLDER, ProjectPath(editor_.BaseFolder(), folder));
}

bool CPopupItemsDlg::OnCommand(UINT id, UINT code, HWND control) {
    switch (id) {
    case IDC_ITEMS_ADD:
        OnAdd();
        return true;
    case IDC_ITEMS_REMOVE:
        OnRemove();
        return true;
    case IDC_ITEMS_UP:
        Move(-1);
        return true;
    case IDC_ITEMS_DOWN:
        Move(1);
        return true;
    case IDC_ITEMS_DOC_BROWSE:
        BrowseFile(IDC_ITEMS_DOC);
        return true;
    case IDC_ITEMS_EXE_BROWSE:
        BrowseFile(IDC_ITEMS_EXE);
        return true;
    case IDC_ITEMS_FOLDER_BROWSE:
        BrowseFolder();
        return true;
    case IDC_ITEMS_FUNCTION:
        if (code == CBN_SELCHANGE)
            TakeField(id);
        return true;
    default:
        break;
    }
    if (std::find(std::begin(kFieldIds), std::end(kFieldIds), id) != std::end(kFieldIds) &&
        code == EN_CHANGE) {
        TakeField(id);
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

bool CPopupItemsDlg::OnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message == kKeepSelection) {
        // A click beside the rows took the highlight away: the fields still edit this row.
        if (selected_ >= 0 &&
            SendMessageW(Table(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED) < 0)
            Select(selected_);
        return true;
    }
    if (message != WM_NOTIFY)
        return false;
    const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
    if (header.idFrom != IDC_ITEMS_TABLE || header.code != LVN_ITEMCHANGED)
        return false;
    const NMLISTVIEW& change = *reinterpret_cast<const NMLISTVIEW*>(lParam);
    if (change.uChanged & LVIF_STATE) {
        if ((change.uNewState & LVIS_SELECTED) && !(change.uOldState & LVIS_SELECTED) &&
            change.iItem != selected_) {
            selected_ = change.iItem;
            ShowSelected();
        } else if (!(change.uNewState & LVIS_SELECTED) && (change.uOldState & LVIS_SELECTED)) {
            PostMessageW(Hwnd(), kKeepSelection, 0, 0);
        }
    }
    result = 0;
    return true;
}

void CPopupItemsDlg::OnOK() {
    // Which item cannot be written, named by its row as the table shows it.
    for (size_t row = 0; row < items_.size(); ++row) {
        const ItemTableError error = CheckPopupItem(items_[row]);
        if (error != ItemTableError::kNone) {
            Select(static_cast<int>(row));
            ShowItemTableError(Hwnd(), error,
                               Format(IDS_ITEMS_ITEM, DecimalText(static_cast<int64_t>(row), 2)));
            return;
        }
    }
    editor_.BeginGroup();
    bool written = false;
    const ItemTableError error = WritePopupItems(editor_, object_, items_, written);
    if (error == ItemTableError::kNone && giveOption_)
        written = GivePopupMenu(editor_, object_) || written;
    editor_.EndGroup();
    if (error != ItemTableError::kNone) {
        ShowItemTableError(Hwnd(), error, L"");
        return;
    }
    changed_ = written;
    CDialog::OnOK();
}
