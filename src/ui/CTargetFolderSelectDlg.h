#pragma once
// Asks for the folder an archive is unpacked into. The folder can only be chosen in the folder
// browser (the edit is read-only); OK needs one.
#include "ui/FolderField.h"
#include "win/CDialog.h"

#include <string>
#include <utility>

class CTargetFolderSelectDlg : public CDialog {
public:
    CTargetFolderSelectDlg();

    void SetFolder(const std::wstring& folder) { folder_ = folder; }
    const std::wstring& GetFolder() const { return folder_; }
    void SetFolderPicker(FolderPicker picker) { field_.SetPicker(std::move(picker)); }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;

private:
    std::wstring folder_;
    FolderField field_;
};
