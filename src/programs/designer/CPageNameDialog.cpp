#include "programs/designer/CPageNameDialog.h"

#include "programs/designer/resource.h"

#include <utility>

namespace {

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_PAGE_NAME_CAPTION},
                                     {IDC_PAGE_NAME_PROMPT, IDS_PAGE_NAME_PROMPT},
                                     {IDCANCEL, IDS_CANCEL}};

} // namespace

CPageNameDialog::CPageNameDialog(std::wstring caption, std::wstring name)
    : CDialog(IDD_PAGE_NAME, kTexts), caption_(std::move(caption)), name_(std::move(name)) {}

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
