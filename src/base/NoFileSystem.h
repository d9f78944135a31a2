#pragma once
// A file system with nothing in it: no file or folder exists, nothing is written, no variable is
// set. The platform answers with it until a real one is installed; a file system that does only
// a part (the launcher's reads) overrides just that part.
#include "base/Platform.h"

class NoFileSystem : public IFileSystem {
public:
    bool Exists(const std::wstring&) override { return false; }
    bool IsFolder(const std::wstring&) override { return false; }
    bool ReadFile(const std::wstring&, std::vector<uint8_t>&) override { return false; }
    bool WriteFile(const std::wstring&, const uint8_t*, size_t) override { return false; }
    bool CreateFolder(const std::wstring&) override { return false; }
    std::wstring CurrentFolder() override { return {}; }
    bool SetCurrentFolder(const std::wstring&) override { return false; }
    bool GetEnvironment(const std::wstring&, std::wstring&) override { return false; }
    std::wstring DisplayName(const std::wstring&) override { return {}; }
};
