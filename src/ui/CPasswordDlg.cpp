#include "ui/CPasswordDlg.h"

#include "model/CAccessControl.h"
#include "ui/DialogIds.h"
#include "win/CEdit.h"

namespace {

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_PASSWORD_CAPTION},
                                     {IDC_PASSWORD_NOTICE, IDS_PASSWORD_NOTICE},
                                     {IDC_PASSWORD_PROMPT, IDS_PASSWORD_PROMPT},
                                     {IDCANCEL, IDS_DIALOG_CANCEL}};

} // namespace

CPasswordDlg::CPasswordDlg() : CDialog(IDD_PASSWORD, kTexts) {}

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
