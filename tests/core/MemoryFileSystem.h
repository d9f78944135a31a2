#pragma once
// In-memory stand-ins for the platform, for core tests: files and folders in a map (paths without
// regard to case, as on Windows), environment variables, and recorded message boxes.
#include "core/Platform.h"
#include "core/Text.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class MemoryFileSystem final : public IFileSystem {
public:
    // Adds a file and every folder above it.
    void AddFile(const std::wstring& path, const std::vector<uint8_t>& bytes) {
        AddFolderChain(Parent(path));
        files_[Key(path)] = bytes;
    }
    void AddTextFile(const std::wstring& path, const std::string& ansi) {
        AddFile(path, std::vector<uint8_t>(ansi.begin(), ansi.end()));
    }
    void AddUtf16File(const std::wstring& path, const std::wstring& text) {
        AddFile(path, EncodeUtf16LeWithBom(text));
    }
    void AddFolder(const std::wstring& path) { AddFolderChain(path); }
    void SetEnvironment(const std::wstring& name, const std::wstring& value) {
        environment_[ToUpper(name)] = value;
    }
    const std::vector<uint8_t>* FileBytes(const std::wstring& path) const {
        auto it = files_.find(Key(path));
        return it == files_.end() ? nullptr : &it->second;
    }
    int writes = 0;

    bool Exists(const std::wstring& path) override {
        return files_.count(Key(path)) != 0 || folders_.count(Key(path)) != 0;
    }
    bool IsFolder(const std::wstring& path) override { return folders_.count(Key(path)) != 0; }
    bool ReadFile(const std::wstring& path, std::vector<uint8_t>& bytes) override {
        auto it = files_.find(Key(path));
        if (it == files_.end())
            return false;
        bytes = it->second;
        return true;
    }
    bool WriteFile(const std::wstring& path, const uint8_t* data, size_t size) override {
        if (folders_.count(Key(Parent(path))) == 0 || IsFolder(path))
            return false;
        ++writes;
        files_[Key(path)] = std::vector<uint8_t>(data, data + size);
        return true;
    }
    bool CreateFolder(const std::wstring& path) override {
        if (Exists(path) || folders_.count(Key(Parent(path))) == 0)
            return false;
        folders_.insert(Key(path));
        return true;
    }
    std::wstring CurrentFolder() override { return current_; }
    bool SetCurrentFolder(const std::wstring& path) override {
        if (!IsFolder(path))
            return false;
        current_ = path;
        return true;
    }
    bool GetEnvironment(const std::wstring& name, std::wstring& value) override {
        auto it = environment_.find(ToUpper(name));
        if (it == environment_.end())
            return false;
        value = it->second;
        return true;
    }
    std::wstring DisplayName(const std::wstring& path) override {
        if (!Exists(path))
            return {};
        auto slash = path.find_last_of(L'\\');
        return slash == std::wstring::npos ? path : path.substr(slash + 1);
    }

private:
    static std::wstring Key(std::wstring path) {
        while (path.size() > 3 && path.back() == L'\\')
            path.pop_back();
        return ToUpper(path);
    }
    static std::wstring Parent(const std::wstring& path) {
        auto slash = path.find_last_of(L'\\');
        if (slash == std::wstring::npos)
            return {};
        if (slash == 2 && path[1] == L':')
            return path.substr(0, 3);
        return path.substr(0, slash);
    }
    void AddFolderChain(const std::wstring& path) {
        if (path.empty() || folders_.count(Key(path)) != 0)
            return;
        AddFolderChain(Parent(path) == path ? std::wstring() : Parent(path));
        folders_.insert(Key(path));
    }

    std::map<std::wstring, std::vector<uint8_t>> files_;
    std::set<std::wstring> folders_;
    std::map<std::wstring, std::wstring> environment_;
    std::wstring current_;
};

class RecordingMessageBox final : public IMessageBox {
public:
    struct Shown {
        std::wstring text, caption;
        unsigned flags;
    };
    std::vector<Shown> shown;
    int Show(const std::wstring& text, const std::wstring& caption, unsigned flags) override {
        shown.push_back({text, caption, flags});
        return kIdOk;
    }
};
