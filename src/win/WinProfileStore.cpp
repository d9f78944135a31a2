#include "win/WinProfileStore.h"

#include "base/Text.h"

#include <vector>

namespace {

// The file's section names as GetPrivateProfileSectionNames returns them, NUL-separated.
std::vector<std::wstring> ReadSectionNames(const std::wstring& path) {
    std::vector<wchar_t> buffer(4096);
    for (;;) {
        DWORD length = GetPrivateProfileSectionNamesW(
            buffer.data(), static_cast<DWORD>(buffer.size()), path.c_str());
        if (length + 2 < buffer.size() || buffer.size() >= (1u << 24))
            break;
        buffer.assign(buffer.size() * 4, L'\0');
    }
    std::vector<std::wstring> names;
    for (const wchar_t* name = buffer.data(); *name; name += wcslen(name) + 1)
        names.emplace_back(name);
    return names;
}

// A whole section as "key=value" lines, each ended by a NUL, the list by a second one.
std::vector<wchar_t> ReadSectionLines(const std::wstring& path, const std::wstring& section) {
    std::vector<wchar_t> buffer(16384);
    for (;;) {
        DWORD length = GetPrivateProfileSectionW(section.c_str(), buffer.data(),
                                                 static_cast<DWORD>(buffer.size()), path.c_str());
        if (length + 2 < buffer.size() || buffer.size() >= (1u << 24))
            break;
        buffer.assign(buffer.size() * 4, L'\0');
    }
    return buffer;
}

// What GetPrivateProfileString gives for a stored value: one pair of matching quotes removed,
// cut to its buffer of 4094 characters.
std::wstring AsReadValue(std::wstring value) {
    if (value.size() > 1 && (value.front() == L'"' || value.front() == L'\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.size() > 4093)
        value.resize(4093);
    return value;
}

bool HasBlankEnds(const std::wstring& name) {
    return !name.empty() && (iswspace(name.front()) || iswspace(name.back()));
}

} // namespace

void WinProfileStore::BeginBatch() {
    if (batchDepth_++ == 0)
        checkedInBatch_ = false;
}

void WinProfileStore::EndBatch() {
    if (batchDepth_ > 0 && --batchDepth_ == 0)
        checkedInBatch_ = false;
}

void WinProfileStore::Refresh(const std::wstring& path) {
    if (batchDepth_ > 0 && checkedInBatch_ && index_.path == path)
        return;
    checkedInBatch_ = batchDepth_ > 0;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    bool exists = GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) != 0;
    ULONGLONG size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    if (exists && index_.valid && index_.path == path &&
        CompareFileTime(&index_.written, &data.ftLastWriteTime) == 0 && index_.size == size)
        return;
    index_ = FileIndex{};
    index_.path = path;
    if (!exists)
        return;
    index_.written = data.ftLastWriteTime;
    index_.size = size;
    // One call per section gives its keys and their values: a line without "=" names a key
    // without a value, which the platform is asked for.
    for (const std::wstring& section : ReadSectionNames(path)) {
        std::wstring upper = ToUpper(section);
        if (index_.sections.count(upper))
            continue; // the platform reads the first of two equal sections
        std::map<std::wstring, std::optional<std::wstring>>& keys = index_.sections[upper];
        const std::vector<wchar_t> lines = ReadSectionLines(path, section);
        for (const wchar_t* line = lines.data(); *line; line += wcslen(line) + 1) {
            const std::wstring text(line);
            const size_t equals = text.find(L'=');
            const std::wstring key = ToUpper(Trim(text.substr(0, equals)));
            // The first of two equal keys counts, as it does for the platform.
            if (equals == std::wstring::npos)
                keys.emplace(key, std::nullopt);
            else
                keys.emplace(key, AsReadValue(Trim(text.substr(equals + 1))));
        }
    }
    index_.valid = true;
}

WinProfileStore::Known WinProfileStore::LookUp(const std::wstring& path,
                                               const std::wstring& section, const std::wstring& key,
                                               std::wstring& value) {
    // Names with blanks around them follow rules of the platform that the index does not keep.
    if (HasBlankEnds(section) || HasBlankEnds(key) || key.empty())
        return Known::AskPlatform;
    Refresh(path);
    if (!index_.valid)
        return Known::AskPlatform;
    auto keys = index_.sections.find(ToUpper(section));
    if (keys == index_.sections.end())
        return Known::Absent;
    auto found = keys->second.find(ToUpper(key));
    if (found == keys->second.end())
        return Known::Absent;
    if (!found->second)
        return Known::AskPlatform;
    value = *found->second;
    return Known::Value;
}

std::wstring WinProfileStore::ReadString(const std::wstring& path, const std::wstring& section,
                                         const std::wstring& key,
                                         const std::wstring& defaultValue) {
    std::wstring value;
    switch (LookUp(path, section, key, value)) {
    case Known::Value:
        return value;
    case Known::Absent:
        // The platform trims a default it returns; an empty one needs no asking.
        if (defaultValue.empty())
            return defaultValue;
        break;
    case Known::AskPlatform:
        break;
    }
    value.assign(4094, L'\0');
    DWORD length =
        GetPrivateProfileStringW(section.c_str(), key.c_str(), defaultValue.c_str(), value.data(),
                                 static_cast<DWORD>(value.size()), path.c_str());
    value.resize(length);
    return value;
}

int WinProfileStore::ReadInt(const std::wstring& path, const std::wstring& section,
                             const std::wstring& key, int defaultValue) {
    std::wstring value;
    if (LookUp(path, section, key, value) == Known::Absent)
        return defaultValue;
    return static_cast<int>(
        GetPrivateProfileIntW(section.c_str(), key.c_str(), defaultValue, path.c_str()));
}
