#include "programs/designer/CMainWindow.h"

#include "base/PathUtil.h"
#include "base/Text.h"
#include "programs/designer/CMediumDialog.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/ProgramFolder.h"

#include <vector>

namespace {

// Each project's output folder, and its launcher window, by the project's folder.
const wchar_t kMediumFoldersKey[] = L"Software\\Kestrane Menu\\Designer\\Medium folders";
const wchar_t kLauncherWindowsKey[] = L"Software\\Kestrane Menu\\Designer\\Launcher windows";
// Between the launcher's values, which never hold a control character.
constexpr wchar_t kLauncherSeparator = L'\x01';

std::wstring Remembered(const wchar_t* keyName, const std::wstring& project) {
    std::vector<wchar_t> value(32768, L'\0');
    DWORD size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, keyName, project.c_str(), RRF_RT_REG_SZ, nullptr,
                     value.data(), &size) != ERROR_SUCCESS)
        return {};
    return value.data();
}

void Remember(const wchar_t* keyName, const std::wstring& project, const std::wstring& text) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, keyName, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExW(key, project.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

std::wstring LauncherText(const LauncherKeys& keys) {
    std::wstring text;
    for (const std::wstring& value : {keys.label, keys.info1, keys.info2, keys.picture,
                                      DecimalText(keys.startDelay), DecimalText(keys.closeDelay)})
        text += value + kLauncherSeparator;
    return text;
}

// The launcher window as LauncherText wrote it; the defaults for anything else.
LauncherKeys LauncherFromText(const std::wstring& text) {
    std::vector<std::wstring> values;
    size_t start = 0;
    for (size_t end; (end = text.find(kLauncherSeparator, start)) != std::wstring::npos;
         start = end + 1)
        values.push_back(text.substr(start, end - start));
    LauncherKeys keys;
    if (values.size() != 6)
        return keys;
    keys.label = values[0];
    keys.info1 = values[1];
    keys.info2 = values[2];
    keys.picture = values[3];
    keys.startDelay = static_cast<int>(WToL(values[4]));
    keys.closeDelay = static_cast<int>(WToL(values[5]));
    return CheckLauncherKeys(keys).problem == LauncherKeyProblem::kDelayOutOfRange ? LauncherKeys()
                                                                                   : keys;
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
    std::wstring folder = Remembered(kMediumFoldersKey, project);
    if (folder.empty() && GetFolder(project, parent))
        folder = JoinPath(parent, GetFileName(project) + L" medium");
    CMediumDialog dialog(project, programs, folder,
                         LauncherFromText(Remembered(kLauncherWindowsKey, project)));
    dialog.DoModal(hwnd_);
    if (!dialog.WrittenFolder().empty()) {
        Remember(kMediumFoldersKey, project, dialog.WrittenFolder());
        Remember(kLauncherWindowsKey, project, LauncherText(dialog.Launcher()));
    }
}
