#include "programs/designer/CUnpackDialog.h"

#include "programs/designer/ProjectUnpack.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/CEdit.h"
#include "win/FullPath.h"
#include "win/Resources.h"

#include <utility>

namespace {

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_UNPACK_CAPTION},
                                     {IDC_UNPACK_BROWSE, IDS_BROWSE},
                                     {IDOK, IDS_UNPACK_OK},
                                     {IDCANCEL, IDS_CANCEL}};

} // namespace

CUnpackDialog::CUnpackDialog(std::wstring prompt, std::wstring folder, std::wstring packedPath)
    : CDialog(IDD_UNPACK, kTexts), prompt_(std::move(prompt)), folder_(std::move(folder)),
      packedPath_(std::move(packedPath)),
      folderField_(IDC_UNPACK_FOLDER, IDC_UNPACK_BROWSE, IDS_UNPACK_BROWSE_TITLE) {}

BOOL CUnpackDialog::OnInitDialog() {
    SetDlgItemTextW(hwnd_, IDC_UNPACK_PROMPT, prompt_.c_str());
    const auto edit = Item<CEdit>(IDC_UNPACK_FOLDER);
    edit.SetText(folder_);
    edit.Focus();
    return FALSE; // the focus is set
}

bool CUnpackDialog::OnCommand(UINT id, UINT code, HWND control) {
    std::wstring picked;
    if (!folderField_.OnCommand(Hwnd(), id, code, picked))
        return CDialog::OnCommand(id, code, control);
    // The place picked takes a new folder of the project's name.
    if (!picked.empty())
        Item<CEdit>(IDC_UNPACK_FOLDER).SetText(UnpackFolderIn(picked, packedPath_));
    return true;
}

void CUnpackDialog::OnOK() {
    const auto field = Item<CEdit>(IDC_UNPACK_FOLDER);
    const std::wstring typed = field.Text();
    if (typed.find_first_not_of(L" \t") == std::wstring::npos) {
        ShowMessage(Hwnd(), LoadResourceString(IDS_UNPACK_NO_FOLDER), MB_OK | MB_ICONINFORMATION);
        field.Focus();
        return;
    }
    folder_ = FullPath(typed);
    CDialog::OnOK();
}
