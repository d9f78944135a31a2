#include "ui/CTargetFolderSelectDlg.h"

#include "ui/DialogIds.h"
#include "ui/DialogText.h"
#include "win/CEdit.h"
#include "win/Resources.h"

namespace {

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_TARGET_FOLDER_CAPTION},
                                     {IDC_TARGET_HEADING, IDS_TARGET_HEADING},
                                     {IDC_TARGET_PROMPT, IDS_TARGET_PROMPT},
                                     {IDCANCEL, IDS_DIALOG_CANCEL}};

} // namespace

CTargetFolderSelectDlg::CTargetFolderSelectDlg()
    : CDialog(IDD_TARGET_FOLDER, kTexts), picker_(&BrowseForFolder) {}

BOOL CTargetFolderSelectDlg::OnInitDialog() {
    Item<CEdit>(IDC_TARGET_FOLDER).SetText(folder_);
    return TRUE;
}

bool CTargetFolderSelectDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_BROWSE && code == BN_CLICKED) {
        OnBrowse();
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

void CTargetFolderSelectDlg::OnBrowse() {
    std::wstring folder;
    if (!picker_ || !picker_(Hwnd(), LoadResourceString(IDS_SELECT_TARGET_FOLDER), folder))
        return;
    folder_ = folder;
    Item<CEdit>(IDC_TARGET_FOLDER).SetText(folder_);
}

void CTargetFolderSelectDlg::OnOK() {
    if (folder_.empty()) {
        ShowStringBox(Hwnd(), IDS_SELECT_TARGET_FOLDER);
        return;
    }
    CDialog::OnOK();
}
