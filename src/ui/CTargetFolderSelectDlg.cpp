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
    : CDialog(IDD_TARGET_FOLDER, kTexts), field_(IDC_TARGET_FOLDER, IDC_BROWSE, IDS_SELECT_TARGET_FOLDER) {}

BOOL CTargetFolderSelectDlg::OnInitDialog() {
    Item<CEdit>(IDC_TARGET_FOLDER).SetText(folder_);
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
