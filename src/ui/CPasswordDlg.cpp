#include "ui/CPasswordDlg.h"

#include "model/CAccessControl.h"
#include "ui/DialogIds.h"
#include "ui/DialogText.h"

namespace {

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_PASSWORD_CAPTION},
                                     {IDC_PASSWORD_NOTICE, IDS_PASSWORD_NOTICE},
                                     {IDC_PASSWORD_PROMPT, IDS_PASSWORD_PROMPT},
                                     {IDCANCEL, IDS_DIALOG_CANCEL}};

} // namespace

CPasswordDlg::CPasswordDlg() : CDialog(IDD_PASSWORD, kTexts) {}

BOOL CPasswordDlg::OnInitDialog() {
    SetItemText(Hwnd(), IDC_PASSWORD, password_);
    return TRUE;
}

void CPasswordDlg::OnOK() {
    const std::wstring typed = GetItemText(Hwnd(), IDC_PASSWORD);
    password_ = CAccessControl::PaddedEntry(typed);
    if (password_ != typed)
        SetItemText(Hwnd(), IDC_PASSWORD, password_);
    CDialog::OnOK();
}
