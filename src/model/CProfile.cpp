#include "model/CProfile.h"

#include "base/Platform.h"
#include "base/Text.h"
#include "model/HexPairs.h"
#include "model/PageSections.h"
#include "model/SectionRecord.h"

#include <cstdint>
#include <string_view>

namespace {

const wchar_t kLinkKey[] = L"LINK";
const wchar_t kFileWord[] = L"FILE";

} // namespace

bool CProfile::OpenFile(const std::wstring& path) {
    filePath_.clear();
    open_ = false;
    hexEncoded_ = false;
    if (path.empty() || !Files().Exists(path))
        return open_;
    filePath_ = path;
    open_ = true;
    fromText_ = false;
    ReadHeader();
    return open_;
}

bool CProfile::OpenText(const std::wstring& text) {
    filePath_.clear();
    open_ = false;
    hexEncoded_ = false;
    textLoaded_ = false;
    text_.clear();
    sectionAt_.clear();
    if (text.empty())
        return open_;
    text_ = L"\r\n" + text + L"\r\n";
    IndexSections();
    textLoaded_ = true;
    open_ = true;
    fromText_ = true;
    ReadHeader();
    return open_;
}

// Where "\n[" + name + "]" first occurs, for every name without "]" and line break: what a read
// would find by searching the text from its start, which for a page's hundreds of reads costs a
// pass over the text each.
void CProfile::IndexSections() {
    sectionAt_.clear();
    size_t at = text_.find(L"\n[");
    while (at != std::wstring::npos) {
        const size_t nameStart = at + 2;
        const size_t nameEnd = text_.find_first_of(L"]\n", nameStart);
        if (nameEnd == std::wstring::npos)
            break;
        if (text_[nameEnd] == L']')
            sectionAt_.emplace(text_.substr(nameStart, nameEnd - nameStart), at);
        at = text_.find(L"\n[", nameStart);
    }
}

void CProfile::SetPathSubstitution(const std::wstring& folder, const std::wstring& placeholder) {
    substitute_ = true;
    substitutionFolder_ = folder;
    placeholder_ = placeholder;
}

void CProfile::ReadHeader() {
    // The header itself is never hex-encoded.
    hexEncoded_ = false;
    int32_t hex = 0;
    if (fromText_)
        hex = WToL(ReadString(kPageHeaderSection, kHexPairsKey, L""));
    else
        hex = Profiles().ReadInt(filePath_, kPageHeaderSection, kHexPairsKey, 0);
    hexEncoded_ = hex != 0;
}

std::wstring CProfile::RawValue(const std::wstring& section, const std::wstring& key,
                                const std::wstring& defaultValue) const {
    if (!open_)
        return defaultValue;
    if (!fromText_)
        return Profiles().ReadString(filePath_, section, key, defaultValue);
    if (!textLoaded_)
        return defaultValue;

    // The archive text is read strictly: exact case, the key at the very start of its line.
    const std::wstring header = L"\n[" + section + L"]";
    size_t at = std::wstring::npos;
    if (section.find_first_of(L"]\n") == std::wstring::npos) {
        const auto found = sectionAt_.find(section);
        if (found != sectionAt_.end())
            at = found->second;
    } else {
        at = text_.find(header);
    }
    if (at == std::wstring::npos)
        return defaultValue;
    size_t bodyStart = at + header.size();
    size_t bodyEnd = text_.find(L"\n[", bodyStart);
    // A following section header right at the start of the body does not end it.
    if (bodyEnd == std::wstring::npos || bodyEnd == bodyStart)
        bodyEnd = text_.size();
    if (bodyEnd == bodyStart)
        return defaultValue;

    // Searched in place: the sub-menu table alone asks for a thousand keys per page. Only the
    // body is searched, so that a key the section lacks costs its length, not the text's.
    const std::wstring keyStart = L"\n" + key + L"=";
    const size_t inBody =
        std::wstring_view(text_).substr(bodyStart, bodyEnd - bodyStart).find(keyStart);
    if (inBody == std::wstring_view::npos)
        return defaultValue;
    const size_t keyAt = bodyStart + inBody;
    size_t valueStart = keyAt + keyStart.size();
    size_t valueEnd = text_.find(L'\r', valueStart);
    if (valueEnd == std::wstring::npos || valueEnd > bodyEnd)
        valueEnd = text_.find(L'\n', valueStart);
    if (valueEnd == std::wstring::npos || valueEnd > bodyEnd)
        valueEnd = bodyEnd;
    if (valueEnd == valueStart)
        return defaultValue;
    return text_.substr(valueStart, valueEnd - valueStart);
}

std::wstring CProfile::ReadString(const std::wstring& section, const std::wstring& key,
                                  const std::wstring& defaultValue) const {
    std::wstring value = RawValue(section, key, defaultValue);
    if (hexEncoded_)
        value = DecodeHexPairs(value);
    // Keys such as DOC_FILE or BGIMAGEFILE name files; a key that starts with FILE does not.
    if (substitute_ && !placeholder_.empty()) {
        size_t word = key.find(kFileWord);
        if (word != std::wstring::npos && word >= 1) {
            size_t at = value.find(placeholder_);
            if (at != std::wstring::npos)
                value.replace(at, placeholder_.size(), substitutionFolder_);
        }
    }
    return value;
}

std::wstring CProfile::ReadSection(const std::wstring& section, const std::wstring& keyList) const {
    std::wstring record;
    size_t start = 0;
    while (start < keyList.size()) {
        size_t end = keyList.find(kRecordSeparator, start);
        if (end == std::wstring::npos)
            end = keyList.size();
        if (end > start) {
            std::wstring key = keyList.substr(start, end - start);
            AppendEntry(record, key, ReadString(section, key, L""));
        }
        start = end + 1;
    }
    return record;
}

std::wstring CProfile::ReadLink(const std::wstring& section) const {
    std::wstring link = ReadString(section, kLinkKey, L"");
    size_t comment = link.find(L"/*");
    if (comment == std::wstring::npos)
        return link;
    link.erase(comment);
    while (!link.empty() && IsWhiteSpace(link.back()))
        link.pop_back();
    return link;
}
