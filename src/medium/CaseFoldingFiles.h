#pragma once
// A file system that finds names without regard to letter case, as Windows does, over one that
// does not (Linux): a project made on Windows names "Styles.menu" for the file STYLES.MENU.
// Reads only; everything else passes through.
#include "base/Platform.h"

class CaseFoldingFiles final : public IFileSystem {
public:
    explicit CaseFoldingFiles(IFileSystem& inner) : inner_(inner) {}

    bool Exists(const std::wstring& path) override { return inner_.Exists(Find(path)); }
    bool IsFolder(const std::wstring& path) override { return inner_.IsFolder(Find(path)); }
    bool ReadFile(const std::wstring& path, std::vector<uint8_t>& bytes) override {
        return inner_.ReadFile(Find(path), bytes);
    }
    std::unique_ptr<IReadStream> OpenForRead(const std::wstring& path) override {
        return inner_.OpenForRead(Find(path));
    }
    bool WriteFile(const std::wstring& path, const uint8_t* data, size_t size) override {
        return inner_.WriteFile(path, data, size);
    }
    bool CreateFolder(const std::wstring& path) override { return inner_.CreateFolder(path); }
    PathKind KindOf(const std::wstring& path) override { return inner_.KindOf(Find(path)); }
    std::wstring CurrentFolder() override { return inner_.CurrentFolder(); }
    bool SetCurrentFolder(const std::wstring& path) override {
        return inner_.SetCurrentFolder(Find(path));
    }
    bool GetEnvironment(const std::wstring& name, std::wstring& value) override {
        return inner_.GetEnvironment(name, value);
    }
    std::wstring DisplayName(const std::wstring& path) override {
        return inner_.DisplayName(Find(path));
    }
    bool ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) override {
        return inner_.ListFolder(Find(folder), entries);
    }

    // The path as the inner file system spells it: each part that does not exist as written is
    // replaced by the one name of its folder that equals it without regard to case. The path as
    // given when there is no such name.
    std::wstring Find(const std::wstring& path);

private:
    IFileSystem& inner_;
};
