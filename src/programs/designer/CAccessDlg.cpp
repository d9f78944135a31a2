#include "programs/designer/CAccessDlg.h"

#include "model/CAccessControl.h"
#include "programs/designer/ProjectFileChooser.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/CDataExchange.h"
#include "win/CEdit.h"
#include "win/Resources.h"

namespace {

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_ACCESS_CAPTION},
                                     {IDC_ACCESS_AGREEMENT_GROUP, IDS_ACCESS_AGREEMENT_GROUP},
                                     {IDC_ACCESS_AGREEMENT, IDS_ACCESS_AGREEMENT},
                                     {IDC_ACCESS_AGREEMENT_FILE_LABEL, IDS_ACCESS_FILE_LABEL},
                                     {IDC_ACCESS_AGREEMENT_BROWSE, IDS_BROWSE},
                                     {IDC_ACCESS_NOTE_GROUP, IDS_ACCESS_NOTE_GROUP},
                                     {IDC_ACCESS_NOTE, IDS_ACCESS_NOTE},
                                     {IDC_ACCESS_NOTE_FILE_LABEL, IDS_ACCESS_FILE_LABEL},
                                     {IDC_ACCESS_NOTE_BROWSE, IDS_BROWSE},
                                     {IDC_ACCESS_PASSWORD_GROUP, IDS_ACCESS_PASSWORD_GROUP},
                                     {IDC_ACCESS_PASSWORD, IDS_ACCESS_PASSWORD},
                                     {IDC_ACCESS_PASSWORD1_LABEL, IDS_ACCESS_PASSWORD1_LABEL},
                                     {IDC_ACCESS_PASSWORD2_LABEL, IDS_ACCESS_PASSWORD2_LABEL},
                                     {IDC_ACCESS_LONG, IDS_ACCESS_LONG},
                                     {IDCANCEL, IDS_CANCEL}};

} // namespace

CAccessDlg::CAccessDlg(const AccessSettings& current, std::wstring projectFolder)
    : CDialog(IDD_ACCESS, kTexts), current_(current), result_(current),
      projectFolder_(std::move(projectFolder)) {}

void CAccessDlg::Exchange(const CDataExchange& dx, AccessSettings& settings) {
    dx.Check(IDC_ACCESS_AGREEMENT, settings.agreementOn);
    dx.Check(IDC_ACCESS_NOTE, settings.noteOn);
    dx.Check(IDC_ACCESS_PASSWORD, settings.passwordOn);
    dx.Text(IDC_ACCESS_AGREEMENT_FILE, settings.agreementFile);
    dx.Text(IDC_ACCESS_NOTE_FILE, settings.noteFile);
}

BOOL CAccessDlg::OnInitDialog() {
    AccessSettings shown = current_;
    Exchange(CDataExchange::IntoControls(Hwnd()), shown);
    Item(IDC_ACCESS_STORED)
        .SetText(LoadResourceString(current_.passwordCode.empty() ? IDS_ACCESS_NOT_STORED
                                                                  : IDS_ACCESS_STORED));
    return TRUE;
}

bool CAccessDlg::OnCommand(UINT id, UINT code, HWND control) {
    if ((id == IDC_ACCESS_PASSWORD1 || id == IDC_ACCESS_PASSWORD2) && code == EN_CHANGE) {
        ShowLengthNote();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_ACCESS_AGREEMENT_BROWSE) {
        Browse(IDC_ACCESS_AGREEMENT_FILE);
        return true;
    }
    if (code == BN_CLICKED && id == IDC_ACCESS_NOTE_BROWSE) {
        Browse(IDC_ACCESS_NOTE_FILE);
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

// The menu takes only the first characters of a long password; the designer says so while one
// is typed.
void CAccessDlg::ShowLengthNote() {
    const bool longer =
        Item<CEdit>(IDC_ACCESS_PASSWORD1).Text().size() > CAccessControl::kLongestPassword ||
        Item<CEdit>(IDC_ACCESS_PASSWORD2).Text().size() > CAccessControl::kLongestPassword;
    Item(IDC_ACCESS_LONG).Show(longer ? SW_SHOW : SW_HIDE);
}

void CAccessDlg::OnOK() {
    const HWND dialog = Hwnd();
    const auto firstField = Item<CEdit>(IDC_ACCESS_PASSWORD1);
    const auto secondField = Item<CEdit>(IDC_ACCESS_PASSWORD2);
    const std::wstring first = firstField.Text();
    const std::wstring second = secondField.Text();
    if (first != second) {
        ShowMessage(dialog, LoadResourceString(IDS_ACCESS_MISMATCH), MB_OK | MB_ICONEXCLAMATION);
        firstField.SetText(L"");
        secondField.SetText(L"");
        firstField.Focus();
        return;
    }
    AccessSettings a = current_;
    Exchange(CDataExchange::OutOfControls(dialog), a);
    // The menu's own dialog pads a short entry: the code stored is that of what it compares,
    // so that a short password opens the menu too.
    if (!first.empty())
        a.passwordCode = CAccessControl::MenuPasswordCode(first);
    // Switched on without a code, no entry would ever open the menu.
    if (a.passwordOn && a.passwordCode.empty()) {
        ShowMessage(dialog, LoadResourceString(IDS_ACCESS_NO_PASSWORD), MB_OK | MB_ICONEXCLAMATION);
        firstField.Focus();
        return;
    }
    result_ = a;
    CDialog::OnOK();
}

void CAccessDlg::Browse(int editId) {
    std::wstring file;
    if (ChooseProjectFile(Hwnd(), projectFolder_, FileKind::Document, file))
        Item<CEdit>(editId).SetText(file);
}
