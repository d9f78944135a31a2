#include "ui/CPasswordDlg.h"

#include "model/CAccessControl.h"
#include "ui/DialogIds.h"
#include "win/CEdit.h"

CPasswordDlg::CPasswordDlg() : CDialog(IDD_PASSWORD) {}

BOOL CPasswordDlg::OnInitDialog() {
    Item<CEdit>(IDC_PASSWORD).SetText(password_);
    return TRUE;
}

void CPasswordDlg::OnOK() {
    const auto field = Item<CEdit>(IDC_PASSWORD);
    const std::wstring typed = field.Text();
    password_ = CAccessControl::PaddedEntry(typed);
    if (password_ != typed)
        field.SetText(password_);
    CDialog::OnOK();
}
