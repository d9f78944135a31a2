#include "win/WinProfileStore.h"

#include "core/Text.h"

#include <vector>

namespace {

// A double-NUL-terminated list of names as the private-profile functions return it.
std::vector<std::wstring> ReadNameList(const std::wstring& path, const wchar_t* section) {
    std::vector<wchar_t> buffer(4096);
    for (;;) {
        DWORD length =
            section ? GetPrivateProfileStringW(section, nullptr, L"", buffer.data(),
                                               static_cast<DWORD>(buffer.size()), path.c_str())
                    : GetPrivateProfileSectionNamesW(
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

bool HasBlankEnds(const std::wstring& name) {
    return !name.empty() && (iswspace(name.front()) || iswspace(name.back()));
}

} // namespace

void WinProfileStore::Refresh(const std::wstring& path) {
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
    for (const std::wstring& section : ReadNameList(path, nullptr)) {
        std::wstring upper = ToUpper(section);
        if (!index_.sections.insert(upper).second)
            continue;
        std::set<std::wstring>& keys = index_.keys[upper];
        for (const std::wstring& key : ReadNameList(path, section.c_str()))
            keys.insert(ToUpper(key));
    }
    index_.valid = true;
}

bool WinProfileStore::MayHave(const std::wstring& path, const std::wstring& section,
                              const std::wstring& key) {
    // Names with blanks around them follow rules of the platform that the index does not keep.
    if (HasBlankEnds(section) || HasBlankEnds(key) || key.empty())
        return true;
    Refresh(path);
    if (!index_.valid)
        return true;
    auto keys = index_.keys.find(ToUpper(section));
    return keys != index_.keys.end() && keys->second.count(ToUpper(key)) != 0;
}

std::wstring WinProfileStore::ReadString(const std::wstring& path, const std::wstring& section,
                                         const std::wstring& key,
                                         const std::wstring& defaultValue) {
    if (defaultValue.empty() && !MayHave(path, section, key))
        return defaultValue;
    std::wstring value(4094, L'\0');
    DWORD length =
        GetPrivateProfileStringW(section.c_str(), key.c_str(), defaultValue.c_str(), value.data(),
                                 static_cast<DWORD>(value.size()), path.c_str());
    value.resize(length);
    return value;
}

int WinProfileStore::ReadInt(const std::wstring& path, const std::wstring& section,
                             const std::wstring& key, int defaultValue) {
    if (!MayHave(path, section, key))
        return defaultValue;
    return static_cast<int>(
        GetPrivateProfileIntW(section.c_str(), key.c_str(), defaultValue, path.c_str()));
}
