#include "programs/designer/ProjectUnpack.h"

#include "base/PathUtil.h"
#include "model/ProjectOpen.h"

#include <windows.h>

std::wstring UnpackFolderFor(const std::wstring& packedPath) {
    std::wstring parent;
    if (!GetFolder(packedPath, parent))
        return L"";
    const std::wstring stem = JoinPath(parent, GetBaseName(packedPath) + L"-unpacked");
    std::wstring folder = stem;
    for (int number = 2; FileExists(folder) && number < 1000; ++number)
        folder = stem + L"-" + std::to_wstring(number);
    return folder;
}

bool UnpackProject(const CFileArchive& archive, const std::wstring& folder) {
    // CreateDirectory fails on an existing folder: what is there is never written over.
    if (folder.empty() || !CreateDirectoryW(folder.c_str(), nullptr))
        return false;
    const std::wstring resources = JoinPath(folder, L"RESOURCE");
    if (!CreateDirectoryW(resources.c_str(), nullptr))
        return false;
    archive.ExtractAll(resources);
    return FileExists(JoinPath(resources, kProjectEntryName));
}
