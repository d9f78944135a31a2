#pragma once
// Asks for the folder an archive is unpacked into. The folder can only be chosen in the folder
// browser (the edit is read-only); OK needs one.
#include "ui/BrowseForFolder.h"
#include "win/CDialog.h"

#include <string>
#include <utility>

class CTargetFolderSelectDlg : public CDialog {
public:
    CTargetFolderSelectDlg();

    void SetFolder(const std::wstring& folder) { folder_ = folder; }
    const std::wstring& GetFolder() const { return folder_; }
    void SetFolderPicker(FolderPicker picker) { picker_ = std::move(picker); }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;

private:
    void OnBrowse();

    std::wstring folder_;
    FolderPicker picker_;
};
