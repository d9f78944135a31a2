#include "programs/designer/CListBoxItemsDlg.h"

#include "edit/PageEditor.h"
#include "programs/designer/ItemsText.h"
#include "programs/designer/ProjectPath.h"
#include "programs/designer/resource.h"
#include "ui/BrowseForFolder.h"
#include "win/CDataExchange.h"
#include "win/CEdit.h"
#include "win/Resources.h"

namespace {

// Where the menu puts a list box whose record gives no position.
const wchar_t kDefaultPosition[] = L"(0,0,200,200)";

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_LISTBOX_CAPTION},
                                     {IDC_LISTBOX_FOLDER_LABEL, IDS_ITEMS_FOLDER_LABEL},
                                     {IDC_LISTBOX_FILETYPE_LABEL, IDS_LISTBOX_FILETYPE_LABEL},
                                     {IDC_LISTBOX_FILETYPE_HINT, IDS_LISTBOX_FILETYPE_HINT},
                                     {IDC_LISTBOX_POSITION_HINT, IDS_LISTBOX_POSITION_HINT},
                                     {IDCANCEL, IDS_CANCEL}};

} // namespace

CListBoxItemsDlg::CListBoxItemsDlg(CPageEditor& editor, int object, bool giveOption)
    : CButtonItemsDlg(IDD_ITEMS_LISTBOX, kTexts, editor, object, giveOption) {}

void CListBoxItemsDlg::Exchange(const CDataExchange& dx, ListBoxSettings& settings) {
    dx.Text(IDC_LISTBOX_FOLDER, settings.folder);
    dx.Text(IDC_LISTBOX_FILETYPE, settings.fileType);
    dx.Text(IDC_LISTBOX_POSITION, settings.position);
}

BOOL CListBoxItemsDlg::OnInitDialog() {
    settings_ = ReadListBox(editor_, object_);
    ListBoxSettings shown = settings_;
    if (shown.position.empty())
        shown.position = kDefaultPosition;
    Exchange(CDataExchange::IntoControls(Hwnd()), shown);
    return TRUE;
}

bool CListBoxItemsDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_LISTBOX_FOLDER_BROWSE && code == BN_CLICKED) {
        std::wstring folder;
        if (BrowseForFolder(Hwnd(), LoadResourceString(IDS_ITEMS_BROWSE_FOLDER), folder))
            Item<CEdit>(IDC_LISTBOX_FOLDER).SetText(ProjectPath(editor_.BaseFolder(), folder));
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

void CListBoxItemsDlg::OnOK() {
    ListBoxSettings settings = settings_;
    Exchange(CDataExchange::OutOfControls(Hwnd()), settings);
    // The default shown for a missing position is not written as long as it stays.
    if (settings_.position.empty() && settings.position == kDefaultPosition)
        settings.position.clear();
    const ItemTableError checked = CheckListBox(settings);
    if (checked != ItemTableError::kNone) {
        ShowItemTableError(Hwnd(), checked, L"");
        Item(checked == ItemTableError::kBadPosition ? IDC_LISTBOX_POSITION : IDC_LISTBOX_FOLDER)
            .Focus();
        return;
    }
    WriteAndEnd([&](bool& written) { return WriteListBox(editor_, object_, settings, written); },
                &GiveListBox);
}
