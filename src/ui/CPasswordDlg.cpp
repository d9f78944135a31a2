#include "ui/CPasswordDlg.h"

#include "model/CAccessControl.h"
#include "ui/DialogIds.h"
#include "ui/DialogText.h"

CPasswordDlg::CPasswordDlg() : CDialog(IDD_PASSWORD) {}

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
