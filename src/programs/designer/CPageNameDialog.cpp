#include "programs/designer/CPageNameDialog.h"

#include "programs/designer/resource.h"
#include "win/CEdit.h"

#include <utility>

CPageNameDialog::CPageNameDialog(std::wstring caption, std::wstring name)
    : CDialog(IDD_PAGE_NAME), caption_(std::move(caption)), name_(std::move(name)) {}

BOOL CPageNameDialog::OnInitDialog() {
    SetWindowTextW(hwnd_, caption_.c_str());
    const auto edit = Item<CEdit>(IDC_PAGE_NAME);
    edit.SetText(name_);
    edit.SelectAll();
    edit.Focus();
    return FALSE; // the focus is set
}

void CPageNameDialog::OnOK() {
    name_ = Item<CEdit>(IDC_PAGE_NAME).Text();
    EndDialog(IDOK);
}
