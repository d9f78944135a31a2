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
#include "win/CComboBox.h"
#include "win/CEdit.h"
#include "win/CListView.h"
#include "win/Resources.h"

#include <commctrl.h>

#include <algorithm>

namespace {

enum Column { kNumber, kText, kFunction, kFile };

constexpr UINT kKeepSelection = WM_APP + 1;
// An entry of the function list this long or longer is taken as no name.
constexpr int kLongestName = 64;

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

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_ITEMS_POPUP_CAPTION},
                                     {IDC_ITEMS_ADD, IDS_ITEMS_ADD},
                                     {IDC_ITEMS_REMOVE, IDS_ITEMS_REMOVE},
                                     {IDC_ITEMS_UP, IDS_ITEMS_UP},
                                     {IDC_ITEMS_DOWN, IDS_ITEMS_DOWN},
                                     {IDC_ITEMS_SELECTED_GROUP, IDS_ITEMS_SELECTED_GROUP},
                                     {IDC_ITEMS_FUNCTION_LABEL, IDS_ITEMS_FUNCTION_LABEL},
                                     {IDC_ITEMS_DOC_LABEL, IDS_ITEMS_DOC_LABEL},
                                     {IDC_ITEMS_EXE_LABEL, IDS_ITEMS_EXE_LABEL},
                                     {IDC_ITEMS_PARAM_LABEL, IDS_ITEMS_PARAM_LABEL},
                                     {IDC_ITEMS_FOLDER_LABEL, IDS_ITEMS_FOLDER_LABEL},
                                     {IDCANCEL, IDS_CANCEL}};

} // namespace

CPopupItemsDlg::CPopupItemsDlg(CPageEditor& editor, int object, bool giveOption)
    : CButtonItemsDlg(IDD_ITEMS_POPUP, kTexts, editor, object, giveOption) {}

CListView CPopupItemsDlg::Table() const {
    return Item<CListView>(IDC_ITEMS_TABLE);
}

CComboBox CPopupItemsDlg::Functions() const {
    return Item<CComboBox>(IDC_ITEMS_FUNCTION);
}

BOOL CPopupItemsDlg::OnInitDialog() {
    items_ = ReadPopupItems(editor_, object_);
    const CListView table = Table();
    table.SetExtendedStyle(0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const RECT box = table.ClientRect();
    const int width = box.right - box.left - GetSystemMetrics(SM_CXVSCROLL);
    const struct {
        Column column;
        UINT title;
        int percent;
    } columns[] = {{kNumber, IDS_ITEMS_COLUMN_NUMBER, 8},
                   {kText, IDS_ITEMS_COLUMN_TEXT, 36},
                   {kFunction, IDS_ITEMS_COLUMN_FUNCTION, 22},
                   {kFile, IDS_ITEMS_COLUMN_FILE, 34}};
    for (const auto& c : columns)
        table.InsertColumn(c.column, LoadResourceString(c.title), width * c.percent / 100);
    const CComboBox functions = Functions();
    for (const std::wstring& name : ItemFunctionNames())
        functions.AddString(name);
    FillTable();
    Select(items_.empty() ? -1 : 0);
    return TRUE;
}

void CPopupItemsDlg::FillRow(int row) {
    const PopupItem& item = items_[static_cast<size_t>(row)];
    const CListView table = Table();
    table.SetItemText(row, kNumber, DecimalText(row, 2));
    table.SetItemText(row, kText, item.text);
    table.SetItemText(row, kFunction, item.function);
    table.SetItemText(row, kFile, MainFile(item));
}

void CPopupItemsDlg::FillTable() {
    const CListView table = Table();
    table.DeleteAllItems();
    for (size_t row = 0; row < items_.size(); ++row) {
        table.InsertItem(static_cast<int>(row), L"");
        FillRow(static_cast<int>(row));
    }
}

void CPopupItemsDlg::Select(int row) {
    selected_ = row;
    Table().Select(row);
    selected_ = row;
    ShowSelected();
}

void CPopupItemsDlg::ShowSelected() {
    showing_ = true;
    const bool has = selected_ >= 0 && static_cast<size_t>(selected_) < items_.size();
    PopupItem none;
    PopupItem& item = has ? items_[static_cast<size_t>(selected_)] : none;
    for (const UINT id : kFieldIds) {
        const auto field = Item<CEdit>(static_cast<int>(id));
        field.SetText(*FieldOf(item, id));
        field.Enable(has);
    }
    const CComboBox functions = Functions();
    // A name the list does not have stays as written until another is chosen.
    int at = functions.FindExact(item.function);
    if (at < 0 && has && !item.function.empty())
        at = functions.AddString(item.function);
    functions.SetSelectedIndex(item.function.empty() ? 0 : at);
    functions.Enable(has);
    for (const UINT id : {IDC_ITEMS_DOC_BROWSE, IDC_ITEMS_EXE_BROWSE, IDC_ITEMS_FOLDER_BROWSE})
        Item(static_cast<int>(id)).Enable(has);
    showing_ = false;
    UpdateButtons();
}

void CPopupItemsDlg::UpdateButtons() {
    const int count = static_cast<int>(items_.size());
    Item(IDC_ITEMS_ADD).Enable(count < kPopupItemCount);
    Item(IDC_ITEMS_REMOVE).Enable(selected_ >= 0);
    Item(IDC_ITEMS_UP).Enable(selected_ > 0);
    Item(IDC_ITEMS_DOWN).Enable(selected_ >= 0 && selected_ + 1 < count);
}

void CPopupItemsDlg::TakeField(UINT id) {
    if (showing_ || selected_ < 0 || static_cast<size_t>(selected_) >= items_.size())
        return;
    PopupItem& item = items_[static_cast<size_t>(selected_)];
    if (id == IDC_ITEMS_FUNCTION) {
        const CComboBox functions = Functions();
        const int at = functions.SelectedIndex();
        if (at < 0)
            return;
        const std::wstring name =
            functions.ItemTextLength(at) < kLongestName ? functions.ItemText(at) : std::wstring();
        // An item that was not linked stays without FUNC while UNDEF is shown for it.
        if (!(item.function.empty() && name == L"UNDEF"))
            item.function = name;
    } else if (std::wstring* field = FieldOf(item, id)) {
        *field = Item<CEdit>(static_cast<int>(id)).Text();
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
    const auto text = Item<CEdit>(IDC_ITEMS_TEXT);
    text.Focus();
    text.SelectAll();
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
    const FileKind kind = field == IDC_ITEMS_EXE ? FileKind::Program : FileKind::Document;
    if (ChooseProjectFile(Hwnd(), editor_.BaseFolder(), kind, file))
        Item<CEdit>(static_cast<int>(field)).SetText(file);
}

void CPopupItemsDlg::BrowseFolder() {
    std::wstring folder;
    if (BrowseForFolder(Hwnd(), LoadResourceString(IDS_ITEMS_BROWSE_FOLDER), folder))
        Item<CEdit>(IDC_ITEMS_FOLDER).SetText(ProjectPath(editor_.BaseFolder(), folder));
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
        if (selected_ >= 0 && Table().SelectedIndex() < 0)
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
    WriteAndEnd([&](bool& written) { return WritePopupItems(editor_, object_, items_, written); },
                &GivePopupMenu);
}
