#include "programs/designer/CNewProjectDlg.h"

#include "medium/ProjectTemplates.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "ui/DialogText.h"
#include "win/CEdit.h"
#include "win/CListBox.h"
#include "win/FullPath.h"
#include "win/KernelHandles.h"
#include "win/Resources.h"

#include <cwchar>

namespace {

// The description in the user-interface language; the template's own (English) line else.
std::wstring DescriptionOf(const ProjectTemplateInfo& info) {
    const struct {
        const wchar_t* name;
        UINT text;
    } kTexts[] = {{L"single", IDS_TEMPLATE_SINGLE},
                  {L"subpages", IDS_TEMPLATE_SUBPAGES},
                  {L"installer", IDS_TEMPLATE_INSTALLER}};
    for (const auto& entry : kTexts)
        if (wcscmp(entry.name, info.name) == 0) {
            std::wstring text = LoadResourceString(entry.text);
            if (!text.empty())
                return text;
        }
    return info.description;
}

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_NEW_PROJECT_CAPTION},
                                     {IDC_NEW_TEMPLATE_LABEL, IDS_NEW_TEMPLATE_LABEL},
                                     {IDC_NEW_TITLE_LABEL, IDS_NEW_TITLE_LABEL},
                                     {IDC_NEW_FOLDER_LABEL, IDS_NEW_FOLDER_LABEL},
                                     {IDC_NEW_BROWSE, IDS_NEW_BROWSE},
                                     {IDOK, IDS_NEW_CREATE},
                                     {IDCANCEL, IDS_CANCEL}};

} // namespace

bool FolderTakesNewProject(const std::wstring& folder) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return true;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    WIN32_FIND_DATAW found{};
    const UniqueFind search(FindFirstFileW((folder + L"\\*").c_str(), &found));
    if (!search)
        return true;
    bool empty = true;
    do {
        if (wcscmp(found.cFileName, L".") != 0 && wcscmp(found.cFileName, L"..") != 0)
            empty = false;
    } while (empty && FindNextFileW(search.Get(), &found));
    return empty;
}

CNewProjectDlg::CNewProjectDlg()
    : CDialog(IDD_NEW_PROJECT, kTexts), folderField_(IDC_NEW_FOLDER, IDC_NEW_BROWSE, IDS_NEW_BROWSE_TITLE) {
}

BOOL CNewProjectDlg::OnInitDialog() {
    const auto list = Item<CListBox>(IDC_NEW_TEMPLATE);
    for (const ProjectTemplateInfo& info : ProjectTemplates())
        list.AddString(std::wstring(info.name) + L" \u2013 " + DescriptionOf(info));
    list.SetSelectedIndex(0);
    Item<CEdit>(IDC_NEW_TITLE).SetText(LoadResourceString(IDS_NEW_TITLE_DEFAULT));
    list.Focus();
    return FALSE;
}

bool CNewProjectDlg::OnCommand(UINT id, UINT code, HWND control) {
    // OK takes the folder from the edit, as typed or picked.
    return folderField_.OnCommand(Hwnd(), id, code, folder_) ||
           CDialog::OnCommand(id, code, control);
}

void CNewProjectDlg::OnOK() {
    const int index = Item<CListBox>(IDC_NEW_TEMPLATE).SelectedIndex();
    const auto& templates = ProjectTemplates();
    templateName_ = templates[index >= 0 && static_cast<size_t>(index) < templates.size()
                                  ? static_cast<size_t>(index)
                                  : 0]
                        .name;
    const auto titleField = Item<CEdit>(IDC_NEW_TITLE);
    const auto folderField = Item<CEdit>(IDC_NEW_FOLDER);
    title_ = titleField.Text();
    if (title_.find_first_not_of(L" \t") == std::wstring::npos) {
        ShowMessage(Hwnd(), LoadResourceString(IDS_NEW_NO_TITLE), MB_OK | MB_ICONINFORMATION);
        titleField.Focus();
        return;
    }
    const std::wstring typed = folderField.Text();
    if (typed.find_first_not_of(L" \t") == std::wstring::npos) {
        ShowMessage(Hwnd(), LoadResourceString(IDS_NEW_NO_FOLDER), MB_OK | MB_ICONINFORMATION);
        folderField.Focus();
        return;
    }
    folder_ = FullPath(typed);
    // Never over anything: a project, or files that are not one, stay as they are.
    if (!FolderTakesNewProject(folder_)) {
        ShowMessage(Hwnd(), Format(IDS_NEW_FOLDER_NOT_EMPTY, folder_), MB_OK | MB_ICONWARNING);
        folderField.Focus();
        return;
    }
    CDialog::OnOK();
}
