#include "programs/menu/MenuExecuteHost.h"

#include "ui/CCopyAppDlg.h"
#include "ui/CImageViewerDlg.h"
#include "ui/CPasswordDlg.h"
#include "ui/CTargetFolderSelectDlg.h"

bool MenuExecuteHost::AskPassword(std::wstring& password) {
    CPasswordDlg dialog;
    if (dialog.DoModal(Window()) != IDOK)
        return false;
    password = dialog.GetPassword();
    return true;
}

bool MenuExecuteHost::AskTargetFolder(std::wstring& folder) {
    CTargetFolderSelectDlg dialog;
    dialog.SetFolder(L"");
    if (dialog.DoModal(Window()) != IDOK)
        return false;
    folder = dialog.GetFolder();
    return true;
}

bool MenuExecuteHost::CopyAppDialog(const std::wstring& parameters, std::wstring& destination,
                                    std::wstring& commandLine) {
    CCopyAppDlg dialog;
    dialog.ParseCopyParameters(parameters);
    if (dialog.DoModal(Window()) != IDOK || !dialog.IsConfirmed())
        return false;
    destination = dialog.GetDestination();
    commandLine = dialog.BuildCopyCommandLine();
    return true;
}

void MenuExecuteHost::ShowImageViewer(const std::wstring& picture, const std::wstring& sizing) {
    CImageViewerDlg dialog;
    dialog.SetPictureFile(picture);
    dialog.SetSizingText(sizing);
    dialog.DoModal(Window());
}
