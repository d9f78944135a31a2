#include "programs/designer/CListBoxItemsDlg.h"

#include "edit/PageEditor.h"
#include "programs/designer/ItemsText.h"
#include "programs/designer/ProjectPath.h"
#include "programs/designer/resource.h"
#include "ui/BrowseForFolder.h"
#include "ui/DialogText.h"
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
    : CDialog(IDD_ITEMS_LISTBOX, kTexts), editor_(editor), object_(object),
      giveOption_(giveOption) {}

BOOL CListBoxItemsDlg::OnInitDialog() {
    settings_ = ReadListBox(editor_, object_);
    SetItemText(Hwnd(), IDC_LISTBOX_FOLDER, settings_.folder);
    SetItemText(Hwnd(), IDC_LISTBOX_FILETYPE, settings_.fileType);
    SetItemText(Hwnd(), IDC_LISTBOX_POSITION,
                settings_.position.empty() ? kDefaultPosition : settings_.position);
    return TRUE;
}

bool CListBoxItemsDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_LISTBOX_FOLDER_BROWSE && code == BN_CLICKED) {
        std::wstring folder;
        if (BrowseForFolder(Hwnd(), LoadResourceString(IDS_ITEMS_BROWSE_FOLDER), folder))
            SetItemText(Hwnd(), IDC_LISTBOX_FOLDER, ProjectPath(editor_.BaseFolder(), folder));
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

void CListBoxItemsDlg::OnOK() {
    ListBoxSettings settings = settings_;
    settings.folder = GetItemText(Hwnd(), IDC_LISTBOX_FOLDER);
    settings.fileType = GetItemText(Hwnd(), IDC_LISTBOX_FILETYPE);
    settings.position = GetItemText(Hwnd(), IDC_LISTBOX_POSITION);
    // The default shown for a missing position is not written as long as it stays.
    if (settings_.position.empty() && settings.position == kDefaultPosition)
        settings.position.clear();
    const ItemTableError checked = CheckListBox(settings);
    if (checked != ItemTableError::kNone) {
        ShowItemTableError(Hwnd(), checked, L"");
        SetFocus(GetDlgItem(Hwnd(), checked == ItemTableError::kBadPosition ? IDC_LISTBOX_POSITION
                                                                            : IDC_LISTBOX_FOLDER));
        return;
    }
    editor_.BeginGroup();
    bool written = false;
    const ItemTableError error = WriteListBox(editor_, object_, settings, written);
    if (error == ItemTableError::kNone && giveOption_)
        written = GiveListBox(editor_, object_) || written;
    editor_.EndGroup();
    if (error != ItemTableError::kNone) {
        ShowItemTableError(Hwnd(), error, L"");
        return;
    }
    changed_ = written;
    CDialog::OnOK();
}
