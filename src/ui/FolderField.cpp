#include "ui/FolderField.h"

#include "ui/BrowseForFolder.h"
#include "win/CEdit.h"
#include "win/Resources.h"

FolderField::FolderField(int editId, int browseId, UINT titleId)
    : editId_(editId), browseId_(browseId), titleId_(titleId), picker_(&BrowseForFolder) {}

bool FolderField::OnCommand(HWND dialog, UINT id, UINT code, std::wstring& folder) const {
    if (static_cast<int>(id) != browseId_ || code != BN_CLICKED)
        return false;
    std::wstring picked;
    if (picker_ && picker_(dialog, LoadResourceString(titleId_), picked)) {
        folder = picked;
        CEdit(GetDlgItem(dialog, editId_)).SetText(folder);
    }
    return true;
}
