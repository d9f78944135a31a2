#include "ui/CCopyAppDlg.h"

#include "ui/DialogIds.h"
#include "ui/DialogText.h"
#include "win/CEdit.h"
#include "win/Resources.h"

namespace {

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_COPY_APP_CAPTION},
                                     {IDC_COPY_SOURCE_LABEL, IDS_COPY_SOURCE_LABEL},
                                     {IDC_COPY_DESTINATION_LABEL, IDS_COPY_DESTINATION_LABEL},
                                     {IDC_BROWSE, IDS_COPY_BROWSE},
                                     {IDCANCEL, IDS_DIALOG_CANCEL}};

} // namespace

CCopyAppDlg::CCopyAppDlg()
    : CDialog(IDD_COPY_APP, kTexts),
      destination_(IDC_COPY_DESTINATION, IDC_BROWSE, IDS_SELECT_TARGET_FOLDER) {}

void CCopyAppDlg::ParseCopyParameters(const std::wstring& parameters) {
    parameters_ = ::ParseCopyParameters(parameters);
    confirmed_ = false;
}

std::wstring CCopyAppDlg::BuildCopyCommandLine() const {
    return ::BuildCopyCommandLine(parameters_);
}

BOOL CCopyAppDlg::OnInitDialog() {
    confirmed_ = false;
    Item<CEdit>(IDC_COPY_SOURCE).SetText(parameters_.source);
    Item<CEdit>(IDC_COPY_DESTINATION).SetText(parameters_.destination);
    return TRUE;
}

bool CCopyAppDlg::OnCommand(UINT id, UINT code, HWND control) {
    // A picked folder is the destination as it is: the source name is not appended.
    return destination_.OnCommand(Hwnd(), id, code, parameters_.destination) ||
           CDialog::OnCommand(id, code, control);
}

void CCopyAppDlg::OnOK() {
    if (parameters_.destination.empty()) {
        ShowStringBox(Hwnd(), IDS_SELECT_TARGET_FOLDER);
        return;
    }
    confirmed_ = true;
    CDialog::OnOK();
}
