#include "programs/designer/CPageNameDialog.h"

#include "programs/designer/resource.h"
#include "win/CEdit.h"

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
