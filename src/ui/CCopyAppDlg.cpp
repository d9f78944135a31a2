#include "ui/CCopyAppDlg.h"

#include "ui/DialogIds.h"
#include "ui/DialogText.h"
#include "win/Resources.h"

CCopyAppDlg::CCopyAppDlg()
    : CDialog(IDD_COPY_APP),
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
    SetItemText(Hwnd(), IDC_COPY_SOURCE, parameters_.source);
    SetItemText(Hwnd(), IDC_COPY_DESTINATION, parameters_.destination);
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
