#include "ui/CTargetFolderSelectDlg.h"

#include "ui/DialogIds.h"
#include "ui/DialogText.h"
#include "win/Resources.h"

CTargetFolderSelectDlg::CTargetFolderSelectDlg()
    : CDialog(IDD_TARGET_FOLDER), field_(IDC_TARGET_FOLDER, IDC_BROWSE, IDS_SELECT_TARGET_FOLDER) {}

BOOL CTargetFolderSelectDlg::OnInitDialog() {
    SetItemText(Hwnd(), IDC_TARGET_FOLDER, folder_);
    return TRUE;
}

bool CTargetFolderSelectDlg::OnCommand(UINT id, UINT code, HWND control) {
    return field_.OnCommand(Hwnd(), id, code, folder_) || CDialog::OnCommand(id, code, control);
}

void CTargetFolderSelectDlg::OnOK() {
    if (folder_.empty()) {
        ShowStringBox(Hwnd(), IDS_SELECT_TARGET_FOLDER);
        return;
    }
    CDialog::OnOK();
}
