#include "model/ProjectSearch.h"

#include "base/Platform.h"

const wchar_t* const kProjectCandidates[4] = {L"RESOURCE\\START.MENU", L"RESOURCE\\MENU.DAT",
                                              L"START.MENU", L"MENU.DAT"};

namespace {

bool Exists(const std::wstring& path) { return !path.empty() && Files().Exists(path); }

bool FindBelow(const std::wstring& folder, std::wstring& found) {
    for (const wchar_t* candidate : kProjectCandidates) {
        std::wstring path = folder + L"\\" + candidate;
        if (Exists(path)) {
            found = path;
            return true;
        }
    }
    return false;
}

} // namespace

bool UsableRootFolder(const CMyCommandLineInfo& commandLine) {
    return commandLine.RootGiven() && Exists(commandLine.RootFolder());
}

bool FindProjectFile(const std::wstring& programFolder, const CMyCommandLineInfo& commandLine,
                     ProjectLocation& location) {
    std::wstring found;
    if (UsableRootFolder(commandLine) && FindBelow(commandLine.RootFolder(), found)) {
        location.baseFolder = commandLine.RootFolder();
    } else if (FindBelow(programFolder, found)) {
        location.baseFolder = programFolder;
    } else {
        return false;
    }
    location.projectPath = found;
    auto slash = found.find_last_of(L'\\');
    if (slash != std::wstring::npos && slash > 0)
        location.resourceFolder = found.substr(0, slash);
    return true;
}

std::wstring ProgramFolderOf(const std::wstring& programPath) {
    auto slash = programPath.find_last_of(L'\\');
    if (slash == std::wstring::npos || slash == 0)
        return programPath;
    return programPath.substr(0, slash);
}
