#pragma once
// Asks where to unpack a packed project that cannot be unpacked beside itself (a CD, a full or
// protected stick): the reason, and a new folder to unpack into, which Browse picks the place of.
#include "ui/FolderField.h"
#include "win/CDialog.h"

#include <string>

class CUnpackDialog final : public CDialog {
public:
    // prompt: the question with its reason; folder: the folder proposed; packedPath names the
    // folder that Browse proposes in the place picked.
    CUnpackDialog(std::wstring prompt, std::wstring folder, std::wstring packedPath);

    // The folder as a full path.
    const std::wstring& Folder() const { return folder_; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;

private:
    std::wstring prompt_;
    std::wstring folder_;
    std::wstring packedPath_;
    FolderField folderField_;
};
