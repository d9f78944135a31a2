// Feeds one input to the archive reader twice: as a memory image (block lengths from the sizes)
// and as a file (stored sizes honoured), then uses every entry operation on what was read and
// unpacks it into an in-memory folder. Sanitizers catch memory faults; the checks below catch
// an entry that reads beyond its buffer or a file written outside the target folder.
#include "archive/CFileArchive.h"
#include "base/Platform.h"
#include "base/Text.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const wchar_t kArchivePath[] = L"A:\\in\\MENU.DAT";
const wchar_t kTarget[] = L"T:\\out";
const wchar_t kPassword[] = L"seed"; // the password of the protected seed

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// Files and folders in maps, paths compared in upper case as on Windows.
class TinyFileSystem final : public IFileSystem {
public:
    std::vector<uint8_t> archive;
    std::map<std::wstring, std::vector<uint8_t>> files;
    std::set<std::wstring> folders{L"A:\\", L"A:\\IN", L"T:\\", L"T:\\OUT"};
    std::wstring current = L"T:\\";

    bool Exists(const std::wstring& path) override {
        return IsFolder(path) || files.count(ToUpper(path)) != 0 ||
               EqualsNoCase(path, kArchivePath);
    }
    bool IsFolder(const std::wstring& path) override { return folders.count(ToUpper(path)) != 0; }
    bool ReadFile(const std::wstring& path, std::vector<uint8_t>& bytes) override {
        if (!EqualsNoCase(path, kArchivePath))
            return false;
        bytes = archive;
        return true;
    }
    bool WriteFile(const std::wstring& path, const uint8_t* data, size_t size) override {
        const std::wstring prefix = ToUpper(std::wstring(kTarget) + L"\\");
        const std::wstring upper = ToUpper(path);
        Check(upper.compare(0, prefix.size(), prefix) == 0);
        Check(CFileArchive::IsContainedName(path.substr(prefix.size())));
        if (!IsFolder(Parent(path)) || IsFolder(path))
            return false;
        files[upper].assign(data, data + size);
        return true;
    }
    bool CreateFolder(const std::wstring& path) override {
        if (Exists(path) || !IsFolder(Parent(path)))
            return false;
        folders.insert(ToUpper(path));
        return true;
    }
    std::wstring CurrentFolder() override { return current; }
    bool SetCurrentFolder(const std::wstring& path) override {
        if (!IsFolder(path))
            return false;
        current = path;
        return true;
    }
    bool GetEnvironment(const std::wstring&, std::wstring&) override { return false; }
    std::wstring DisplayName(const std::wstring&) override { return {}; }
    bool ListFolder(const std::wstring&, std::vector<FolderEntry>& entries) override {
        entries.clear();
        return false;
    }

private:
    static std::wstring Parent(const std::wstring& path) {
        const size_t slash = path.rfind(L'\\');
        if (slash == std::wstring::npos)
            return {};
        return slash == 2 ? path.substr(0, 3) : path.substr(0, slash);
    }
};

void UseEntries(const CFileArchive& archive) {
    std::wstring names;
    const int count = archive.ListEntryNames(names);
    Check(count >= 0 && count <= archive.EntryCount());
    Check(archive.IsLoaded() || count == 0);

    std::vector<std::wstring> lookups{L"START.MENU", L"images\\a.bmp"};
    size_t start = 0;
    while (lookups.size() < 8 && start < names.size()) {
        const size_t bar = names.find(L'|', start);
        if (bar == std::wstring::npos)
            break;
        lookups.push_back(ToUpper(names.substr(start, bar - start)));
        start = bar + 1;
    }
    for (const auto& name : lookups) {
        const int index = archive.FindEntry(name);
        Check(index >= -1 && index < archive.EntryCount());
        int32_t size = -1;
        const uint8_t* data = archive.GetEntryData(name, size);
        Check((data != nullptr) == (index >= 0));
        if (data != nullptr) {
            Check(size >= 0);
            // The whole entry and its padding are readable (ASan checks the reads).
            volatile unsigned sum = 0;
            for (int32_t i = 0; i < (size / 32 + 1) * 32; ++i)
                sum = sum + data[i];
        }
        std::wstring text;
        Check(archive.GetEntryText(name, text) == (index >= 0));
        Check(text.find(L'\0') == std::wstring::npos);
        Check(text.size() <= static_cast<size_t>(size < 0 ? 0 : size));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TinyFileSystem files;
    files.archive.assign(data, data + size);
    ScopedPlatform platform({&files});

    // libFuzzer's input is an exact-size copy: a read past the image is caught.
    CFileArchive memory;
    if (!memory.OpenMemory(data, size) && memory.LastError() == CFileArchive::kErrorPassword) {
        memory.SetPassword(kPassword);
        memory.OpenMemory(data, size);
    }
    UseEntries(memory);
    memory.ExtractAll(kTarget);

    CFileArchive file;
    if (!file.OpenFile(kArchivePath) && file.LastError() == CFileArchive::kErrorPassword)
        file.OpenFile(kArchivePath, kPassword);
    UseEntries(file);
    file.ExtractAll(kTarget);
    return 0;
}
