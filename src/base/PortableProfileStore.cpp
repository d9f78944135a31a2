#include "base/PortableProfileStore.h"

#include "base/Text.h"

#include <cstdint>

namespace {

// What lands in the caller's buffer: at most the buffer size less the ending NUL.
std::wstring CutToBuffer(std::wstring value) {
    if (value.size() > PortableProfileStore::kBufferSize - 1)
        value.resize(PortableProfileStore::kBufferSize - 1);
    return value;
}

// A section's and a key's names, each without blanks at its ends and in upper case, with a line
// feed between them (neither can hold one); empty when either is empty or holds a line feed.
std::wstring LookupName(const std::wstring& section, const std::wstring& key) {
    const size_t sectionStart = SkipSpacesAndTabs(section, 0, section.size());
    const size_t sectionEnd = BackOverSpacesAndTabs(section, sectionStart, section.size());
    const size_t keyStart = SkipSpacesAndTabs(key, 0, key.size());
    const size_t keyEnd = BackOverSpacesAndTabs(key, keyStart, key.size());
    if (sectionStart == sectionEnd || keyStart == keyEnd ||
        section.find(L'\n') != std::wstring::npos || key.find(L'\n') != std::wstring::npos)
        return std::wstring();
    std::wstring name;
    name.reserve(sectionEnd - sectionStart + keyEnd - keyStart + 1);
    name.append(section, sectionStart, sectionEnd - sectionStart);
    name.push_back(L'\n');
    name.append(key, keyStart, keyEnd - keyStart);
    return ToUpper(std::move(name));
}

} // namespace

void PortableProfileStore::Forget() {
    loaded_ = false;
    path_.clear();
    sections_.clear();
    keys_.clear();
}

std::wstring DiskProfileValue(const std::wstring& written) {
    std::wstring value = Trim(written);
    if (value.size() >= 2 && (value[0] == L'"' || value[0] == L'\'') && value.back() == value[0])
        value = value.substr(1, value.size() - 2);
    return value;
}

bool ValueReadsAlike(const std::wstring& value) {
    return DiskProfileValue(value) == value;
}

bool PortableProfileStore::Load(const std::wstring& path) {
    if (loaded_ && path == path_)
        return true;
    Forget();
    std::vector<uint8_t> bytes;
    if (!Files().ReadFile(path, bytes))
        return false;
    const std::wstring text = DecodeText(bytes.data(), bytes.size());

    // Lines end with CR LF, LF or a CR alone. Lines ahead of the first section belong to no
    // section and cannot be read.
    bool inSection = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t next = 0;
        const size_t end = ProfileLineEnd(text, start, next);
        std::wstring line = Trim(text, start, end);
        start = next;
        if (line.empty())
            continue;

        size_t close = line.rfind(L']');
        if (line[0] == L'[' && close != std::wstring::npos && close > 0) {
            sections_.push_back(Section{Trim(line, 1, close), {}});
            inSection = true;
            continue;
        }
        if (!inSection)
            continue;
        Entry entry;
        size_t equals = line.find(L'=');
        if (equals == std::wstring::npos) {
            entry.key = line;
        } else {
            entry.key = Trim(line, 0, equals);
            entry.value = Trim(line, equals + 1, line.size());
            entry.hasValue = true;
        }
        sections_.back().entries.push_back(std::move(entry));
    }
    std::unordered_map<std::wstring, bool> sectionSeen;
    for (const Section& section : sections_) {
        const std::wstring upper = ToUpper(section.name);
        if (!sectionSeen.emplace(upper, true).second)
            continue; // only the first section of a name is read
        for (const Entry& entry : section.entries)
            keys_.emplace(LookupName(upper, entry.key), &entry);
    }
    loaded_ = true;
    path_ = path;
    return true;
}

const PortableProfileStore::Entry* PortableProfileStore::Find(const std::wstring& path,
                                                              const std::wstring& section,
                                                              const std::wstring& key) {
    const std::wstring name = LookupName(section, key);
    if (name.empty() || !Load(path))
        return nullptr;
    const auto found = keys_.find(name);
    return found != keys_.end() && found->second->hasValue ? found->second : nullptr;
}

std::wstring PortableProfileStore::ReadString(const std::wstring& path, const std::wstring& section,
                                              const std::wstring& key,
                                              const std::wstring& defaultValue) {
    const Entry* entry = Find(path, section, key);
    if (!entry) {
        // The default loses its trailing blanks, as the platform function does.
        std::wstring value = defaultValue;
        while (!value.empty() && value.back() == L' ')
            value.pop_back();
        return CutToBuffer(value);
    }
    return CutToBuffer(DiskProfileValue(entry->value));
}

int PortableProfileStore::ReadInt(const std::wstring& path, const std::wstring& section,
                                  const std::wstring& key, int defaultValue) {
    const std::wstring value = ReadString(path, section, key, L"");
    if (value.empty())
        return defaultValue;
    // As the platform converts: optional sign, a lower-case "0x", "0o" or "0b" prefix, digits up
    // to the first other character, wrapping at 32 bits; text that is no number reads as 0.
    size_t i = 0;
    bool negative = false;
    if (value[i] == L'+' || value[i] == L'-') {
        negative = value[i] == L'-';
        ++i;
    }
    uint32_t base = 10;
    if (i + 1 < value.size() && value[i] == L'0') {
        const wchar_t prefix = value[i + 1];
        base = prefix == L'x' ? 16 : prefix == L'o' ? 8 : prefix == L'b' ? 2 : 10;
        if (base != 10)
            i += 2;
    }
    uint32_t number = 0;
    for (; i < value.size(); ++i) {
        const wchar_t c = value[i];
        uint32_t digit = c >= L'0' && c <= L'9'   ? static_cast<uint32_t>(c - L'0')
                         : c >= L'a' && c <= L'f' ? static_cast<uint32_t>(c - L'a' + 10)
                         : c >= L'A' && c <= L'F' ? static_cast<uint32_t>(c - L'A' + 10)
                                                  : 99;
        if (digit >= base)
            break;
        number = number * base + digit;
    }
    return static_cast<int>(negative ? 0u - number : number);
}
