#pragma once
// File > New...: one of the templates of "menupack new" (each with its line of description), the
// menu window's title and a folder that is new or empty. OK writes nothing itself: it checks the
// choices and leaves the project to the caller.
#include "ui/FolderField.h"
#include "win/CDialog.h"

#include <string>

class CNewProjectDlg final : public CDialog {
public:
    CNewProjectDlg();

    const std::wstring& TemplateName() const { return templateName_; }
    const std::wstring& Title() const { return title_; }
    // The folder as a full path.
    const std::wstring& Folder() const { return folder_; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;

private:
    std::wstring templateName_;
    std::wstring title_;
    std::wstring folder_;
    FolderField folderField_;
};

// Whether a folder may take a new project: it does not exist yet, or it is an empty folder.
bool FolderTakesNewProject(const std::wstring& folder);
