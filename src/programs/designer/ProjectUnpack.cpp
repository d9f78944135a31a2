#include "programs/designer/ProjectUnpack.h"

#include "base/PathUtil.h"
#include "base/Platform.h"

std::wstring UnpackFolderIn(const std::wstring& parent, const std::wstring& packedPath) {
    if (parent.empty())
        return L"";
    const std::wstring stem = JoinPath(parent, GetBaseName(packedPath) + L"-unpacked");
    std::wstring folder = stem;
    for (int number = 2; FileExists(folder) && number < 1000; ++number)
        folder = stem + L"-" + std::to_wstring(number);
    return folder;
}

std::wstring UnpackFolderFor(const std::wstring& packedPath) {
    std::wstring parent;
    if (!GetFolder(packedPath, parent))
        return L"";
    return UnpackFolderIn(parent, packedPath);
}

bool CanMakeFolder(const std::wstring& folder, unsigned long& error) {
    error = 0;
    if (Files().CreateFolder(folder)) {
        Files().Remove(folder);
        return true;
    }
    error = Files().LastError();
    return false;
}

ArchiveUnpackResult UnpackProject(const CFileArchive& archive, const std::wstring& folder) {
    // What is there is never written over.
    if (folder.empty() || Files().Exists(folder)) {
        ArchiveUnpackResult result;
        result.failure = UnpackFailure::kFolderExists;
        result.failedPath = folder;
        return result;
    }
    return UnpackArchive(archive, JoinPath(folder, L"RESOURCE"));
}
