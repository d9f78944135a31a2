#pragma once
// In-memory stand-ins for the platform, for core tests: files and folders in a map (paths without
// regard to case, as on Windows), environment variables, and recorded message boxes.
#include "base/Platform.h"
#include "base/Text.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class MemoryFileSystem final : public IFileSystem {
public:
    // Adds a file and every folder above it.
    void AddFile(const std::wstring& path, const std::vector<uint8_t>& bytes) {
        AddFolderChain(Parent(path));
        files_[Remember(path)] = bytes;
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
    // A file that a program holds open, or a read-only one: it can be read but not written,
    // replaced or removed.
    void Lock(const std::wstring& path) { locked_.insert(Key(path)); }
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
        if (folders_.count(Key(Parent(path))) == 0 || IsFolder(path) || locked_.count(Key(path)))
            return false;
        ++writes;
        files_[Remember(path)] = std::vector<uint8_t>(data, data + size);
        return true;
    }
    bool RenameOver(const std::wstring& from, const std::wstring& to) override {
        auto it = files_.find(Key(from));
        if (it == files_.end() || IsFolder(to) || locked_.count(Key(to)) ||
            folders_.count(Key(Parent(to))) == 0)
            return false;
        std::vector<uint8_t> bytes = std::move(it->second);
        files_.erase(it);
        files_[Remember(to)] = std::move(bytes);
        return true;
    }
    // A file or a folder with everything below it; never over something that is there, but a new
    // letter case for the same name is allowed, as on Windows.
    bool Rename(const std::wstring& from, const std::wstring& to) override {
        const std::wstring source = Key(from), target = Key(to);
        if (!Exists(from) || (source != target && Exists(to)) ||
            folders_.count(Key(Parent(to))) == 0 || locked_.count(source))
            return false;
        const auto moved = [&](const std::wstring& key) {
            return key == source || key.compare(0, source.size() + 1, source + L"\\") == 0;
        };
        const auto renamed = [&](const std::wstring& key) {
            return target + key.substr(source.size());
        };
        std::map<std::wstring, std::vector<uint8_t>> files;
        for (auto& file : files_)
            files[moved(file.first) ? renamed(file.first) : file.first] = std::move(file.second);
        std::set<std::wstring> folders;
        for (const auto& folder : folders_)
            folders.insert(moved(folder) ? renamed(folder) : folder);
        std::map<std::wstring, std::wstring> names;
        for (const auto& name : originalNames_)
            names[moved(name.first) ? renamed(name.first) : name.first] = name.second;
        files_ = std::move(files);
        folders_ = std::move(folders);
        originalNames_ = std::move(names);
        Remember(to);
        return true;
    }
    bool Remove(const std::wstring& path) override {
        const std::wstring key = Key(path);
        if (locked_.count(key))
            return false;
        if (files_.erase(key) != 0)
            return true;
        // An empty folder.
        std::vector<FolderEntry> entries;
        if (!ListFolder(path, entries) || !entries.empty())
            return false;
        return folders_.erase(key) != 0;
    }
    bool CreateFolder(const std::wstring& path) override {
        if (Exists(path) || folders_.count(Key(Parent(path))) == 0)
            return false;
        folders_.insert(Remember(path));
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
    // What the shell shows for a path whose name it shows otherwise (a short or localised name).
    void SetDisplayName(const std::wstring& path, std::wstring shown) {
        displayNames_[path] = std::move(shown);
    }
    std::wstring DisplayName(const std::wstring& path) override {
        const auto shown = displayNames_.find(path);
        if (shown != displayNames_.end())
            return shown->second;
        if (!Exists(path))
            return {};
        auto slash = path.find_last_of(L'\\');
        return slash == std::wstring::npos ? path : path.substr(slash + 1);
    }

    bool ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) override {
        entries.clear();
        if (!IsFolder(folder))
            return false;
        const std::wstring prefix = Key(folder) + L"\\";
        auto collect = [&](const std::wstring& key, bool isFolder) {
            if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 &&
                key.find(L'\\', prefix.size()) == std::wstring::npos)
                entries.push_back({originalNames_.at(key), isFolder});
        };
        for (const auto& file : files_)
            collect(file.first, false);
        for (const auto& sub : folders_)
            collect(sub, true);
        return true;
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
    // The key of a path, remembering the letter case of its last part for listings.
    std::wstring Remember(const std::wstring& path) {
        std::wstring key = Key(path);
        auto slash = path.find_last_of(L'\\');
        originalNames_[key] = slash == std::wstring::npos ? path : path.substr(slash + 1);
        return key;
    }
    void AddFolderChain(const std::wstring& path) {
        if (path.empty() || folders_.count(Key(path)) != 0)
            return;
        AddFolderChain(Parent(path) == path ? std::wstring() : Parent(path));
        folders_.insert(Remember(path));
    }

    std::map<std::wstring, std::vector<uint8_t>> files_;
    std::map<std::wstring, std::wstring> displayNames_;
    std::set<std::wstring> folders_;
    std::set<std::wstring> locked_;
    std::map<std::wstring, std::wstring> environment_;
    std::map<std::wstring, std::wstring> originalNames_; // key -> last name part as written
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
