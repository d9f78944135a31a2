#pragma once
// What the launcher needs of the file system: it only tests for files and reads Autorun.inf; it
// writes and lists nothing, and needs neither folders nor the environment. Kept apart from the
// Windows layer's full platform so the launcher loads no shell library before its window is on
// screen.
#include "base/NoFileSystem.h"

class StartFileSystem final : public NoFileSystem {
public:
    bool Exists(const std::wstring& path) override;
    bool IsFolder(const std::wstring& path) override;
    bool ReadFile(const std::wstring& path, std::vector<uint8_t>& bytes) override;
    // Reads as it is asked, so that only what is read of a large file is in memory.
    std::unique_ptr<IReadStream> OpenForRead(const std::wstring& path) override;
};
