#include "ui/CPasswordDlg.h"

#include "ui/DialogIds.h"
#include "ui/DialogText.h"

namespace {

const size_t kMinimumLength = 5;
const wchar_t kPadding[] = L"     ";

} // namespace

CPasswordDlg::CPasswordDlg() : CDialog(IDD_PASSWORD) {}

BOOL CPasswordDlg::OnInitDialog() {
    SetItemText(Hwnd(), IDC_PASSWORD, password_);
    return TRUE;
}

void CPasswordDlg::OnOK() {
    password_ = GetItemText(Hwnd(), IDC_PASSWORD);
    if (password_.size() < kMinimumLength) {
        password_ += kPadding;
        SetItemText(Hwnd(), IDC_PASSWORD, password_);
    }
    CDialog::OnOK();
}
