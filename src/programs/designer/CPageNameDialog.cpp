#include "programs/designer/CPageNameDialog.h"

#include "programs/designer/resource.h"

#include <utility>

CPageNameDialog::CPageNameDialog(std::wstring caption, std::wstring name)
    : CDialog(IDD_PAGE_NAME), caption_(std::move(caption)), name_(std::move(name)) {}

BOOL CPageNameDialog::OnInitDialog() {
    SetWindowTextW(hwnd_, caption_.c_str());
    const HWND edit = GetDlgItem(hwnd_, IDC_PAGE_NAME);
    SetWindowTextW(edit, name_.c_str());
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SetFocus(edit);
    return FALSE; // the focus is set
}

void CPageNameDialog::OnOK() {
    const HWND edit = GetDlgItem(hwnd_, IDC_PAGE_NAME);
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    name_ = text;
    EndDialog(IDOK);
}
