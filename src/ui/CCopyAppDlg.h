#pragma once
// Asks where an application folder is copied to before the copy program is started: shows the
// source and the destination (proposed, or empty when the user must choose) and lets the user pick
// another destination in the folder browser. OK needs a destination.
#include "actions/CopyAppParameters.h"
#include "ui/FolderField.h"
#include "win/CDialog.h"

#include <string>
#include <utility>

class CCopyAppDlg : public CDialog {
public:
    CCopyAppDlg();

    // Fills the fields from the link's parameters; call before DoModal.
    void ParseCopyParameters(const std::wstring& parameters);
    // The copy program's command line for the confirmed destination.
    std::wstring BuildCopyCommandLine() const;

    const CopyAppParameters& Parameters() const { return parameters_; }
    const std::wstring& GetSource() const { return parameters_.source; }
    const std::wstring& GetDestination() const { return parameters_.destination; }
    // The dialog ended with OK and a destination.
    bool IsConfirmed() const { return confirmed_; }
    void SetFolderPicker(FolderPicker picker) { destination_.SetPicker(std::move(picker)); }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;

private:
    CopyAppParameters parameters_;
    bool confirmed_ = false;
    FolderField destination_;
};
