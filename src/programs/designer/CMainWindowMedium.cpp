#include "programs/designer/CMainWindow.h"

#include "base/PathUtil.h"
#include "programs/designer/CMediumDialog.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/ProgramFolder.h"

#include <vector>

namespace {

// Each project's output folder, by the project's folder.
const wchar_t kMediumFoldersKey[] = L"Software\\Kestrane Menu\\Designer\\Medium folders";

std::wstring RememberedFolder(const std::wstring& project) {
    std::vector<wchar_t> value(32768, L'\0');
    DWORD size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, kMediumFoldersKey, project.c_str(), RRF_RT_REG_SZ, nullptr,
                     value.data(), &size) != ERROR_SUCCESS)
        return {};
    return value.data();
}

void RememberFolder(const std::wstring& project, const std::wstring& folder) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kMediumFoldersKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExW(key, project.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

void CMainWindow::BuildMedium() {
    if (!editor_ || !SaveAll())
        return;
    const std::wstring programs = ProgramFolder();
    if (!IsFile(JoinPath(programs, L"Menu.exe")) || !IsFile(JoinPath(programs, L"Start.exe")) ||
        !IsFile(JoinPath(programs, L"LICENSE")) ||
        !IsFile(JoinPath(programs, L"THIRD-PARTY-NOTICES.txt"))) {
        ShowMessage(hwnd_, Format(IDS_MEDIUM_NO_PROGRAMS, programs), MB_OK | MB_ICONERROR);
        return;
    }
    // The project folder holds RESOURCE\START.MENU; the medium goes beside it unless another
    // folder was chosen for this project before.
    std::wstring resource, project, parent;
    GetFolder(pageFile_, resource);
    GetFolder(resource, project);
    std::wstring folder = RememberedFolder(project);
    if (folder.empty() && GetFolder(project, parent))
        folder = JoinPath(parent, GetFileName(project) + L" medium");
    CMediumDialog dialog(project, programs, folder);
    dialog.DoModal(hwnd_);
    if (!dialog.WrittenFolder().empty())
        RememberFolder(project, dialog.WrittenFolder());
}
