#include "programs/start/StartFileSystem.h"

#include "win/DiskFiles.h"

#include <windows.h>

bool StartFileSystem::Exists(const std::wstring& path) {
    return !path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool StartFileSystem::IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool StartFileSystem::ReadFile(const std::wstring& path, std::vector<uint8_t>& bytes) {
    return ReadWholeFile(path, bytes);
}

std::unique_ptr<IReadStream> StartFileSystem::OpenForRead(const std::wstring& path) {
    return OpenReadStream(path);
}
