#include "programs/designer/CAccessDlg.h"

#include "model/CAccessControl.h"
#include "programs/designer/ProjectFileChooser.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "ui/DialogText.h"
#include "win/Resources.h"

namespace {

std::wstring LabelText(HWND dialog, int id) {
    std::wstring text;
    for (const wchar_t c : GetItemText(dialog, id))
        if (c != L'&')
            text += c;
    return text;
}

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

BOOL CAccessDlg::OnInitDialog() {
    const HWND dialog = Hwnd();
    CheckDlgButton(dialog, IDC_ACCESS_AGREEMENT, current_.agreementOn ? BST_CHECKED : 0);
    CheckDlgButton(dialog, IDC_ACCESS_NOTE, current_.noteOn ? BST_CHECKED : 0);
    CheckDlgButton(dialog, IDC_ACCESS_PASSWORD, current_.passwordOn ? BST_CHECKED : 0);
    SetItemText(dialog, IDC_ACCESS_AGREEMENT_FILE, current_.agreementFile);
    SetItemText(dialog, IDC_ACCESS_NOTE_FILE, current_.noteFile);
    SetItemText(dialog, IDC_ACCESS_STORED,
                LoadResourceString(current_.passwordCode.empty() ? IDS_ACCESS_NOT_STORED
                                                                 : IDS_ACCESS_STORED));
    return TRUE;
}

bool CAccessDlg::OnCommand(UINT id, UINT code, HWND control) {
    if ((id == IDC_ACCESS_PASSWORD1 || id == IDC_ACCESS_PASSWORD2) && code == EN_CHANGE) {
        ShowLengthNote();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_ACCESS_AGREEMENT_BROWSE) {
        Browse(IDC_ACCESS_AGREEMENT_FILE, IDC_ACCESS_AGREEMENT);
        return true;
    }
    if (code == BN_CLICKED && id == IDC_ACCESS_NOTE_BROWSE) {
        Browse(IDC_ACCESS_NOTE_FILE, IDC_ACCESS_NOTE);
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

// The menu takes only the first characters of a long password; the designer says so while one
// is typed.
void CAccessDlg::ShowLengthNote() {
    const bool longer =
        GetItemText(Hwnd(), IDC_ACCESS_PASSWORD1).size() > CAccessControl::kLongestPassword ||
        GetItemText(Hwnd(), IDC_ACCESS_PASSWORD2).size() > CAccessControl::kLongestPassword;
    ShowWindow(GetDlgItem(Hwnd(), IDC_ACCESS_LONG), longer ? SW_SHOW : SW_HIDE);
}

void CAccessDlg::OnOK() {
    const HWND dialog = Hwnd();
    const std::wstring first = GetItemText(dialog, IDC_ACCESS_PASSWORD1);
    const std::wstring second = GetItemText(dialog, IDC_ACCESS_PASSWORD2);
    if (first != second) {
        ShowMessage(dialog, LoadResourceString(IDS_ACCESS_MISMATCH), MB_OK | MB_ICONEXCLAMATION);
        SetItemText(dialog, IDC_ACCESS_PASSWORD1, L"");
        SetItemText(dialog, IDC_ACCESS_PASSWORD2, L"");
        SetFocus(GetDlgItem(dialog, IDC_ACCESS_PASSWORD1));
        return;
    }
    AccessSettings a = current_;
    a.agreementOn = IsDlgButtonChecked(dialog, IDC_ACCESS_AGREEMENT) == BST_CHECKED;
    a.agreementFile = GetItemText(dialog, IDC_ACCESS_AGREEMENT_FILE);
    a.noteOn = IsDlgButtonChecked(dialog, IDC_ACCESS_NOTE) == BST_CHECKED;
    a.noteFile = GetItemText(dialog, IDC_ACCESS_NOTE_FILE);
    a.passwordOn = IsDlgButtonChecked(dialog, IDC_ACCESS_PASSWORD) == BST_CHECKED;
    // The menu's own dialog pads a short entry: the code stored is that of what it compares,
    // so that a short password opens the menu too.
    if (!first.empty())
        a.passwordCode = CAccessControl::MenuPasswordCode(first);
    // Switched on without a code, no entry would ever open the menu.
    if (a.passwordOn && a.passwordCode.empty()) {
        ShowMessage(dialog, LoadResourceString(IDS_ACCESS_NO_PASSWORD), MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(dialog, IDC_ACCESS_PASSWORD1));
        return;
    }
    result_ = a;
    CDialog::OnOK();
}

void CAccessDlg::Browse(int editId, int checkId) {
    std::wstring file;
    if (ChooseProjectFile(Hwnd(), projectFolder_, LabelText(Hwnd(), checkId),
                          LoadResourceString(IDS_FILTER_TEXTS), file))
        SetItemText(Hwnd(), editId, file);
}
