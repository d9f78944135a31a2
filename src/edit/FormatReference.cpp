#include "edit/FormatReference.h"

#include "base/Text.h"

namespace {

// The keys of a record ("KEY=value" entries ended by separator), in their order.
std::vector<std::wstring> RecordKeys(const std::wstring& record, wchar_t separator) {
    std::vector<std::wstring> keys;
    for (const std::wstring& entry : SplitAt(record, separator)) {
        const size_t equals = entry.find(L'=');
        if (equals == std::wstring::npos)
            continue;
        const std::wstring key = TrimIncludingCr(entry.substr(0, equals));
        if (!key.empty())
            keys.push_back(key);
    }
    return keys;
}

// The value of key in a record; empty when absent.
std::wstring RecordValue(const std::wstring& record, wchar_t separator, const std::wstring& key) {
    for (const std::wstring& entry : SplitAt(record, separator)) {
        const size_t equals = entry.find(L'=');
        if (equals != std::wstring::npos &&
            EqualsNoCase(TrimIncludingCr(entry.substr(0, equals)), key))
            return TrimIncludingCr(entry.substr(equals + 1));
    }
    return std::wstring();
}

void Append(std::wstring& text, const std::wstring& entry) {
    if (entry.empty() || text.find(entry) != std::wstring::npos)
        return;
    if (!text.empty())
        text += L"\n";
    text += entry;
}

} // namespace

std::wstring ReferenceKindName(const std::wstring& name) {
    const size_t dash = name.rfind(L'-');
    if (dash == std::wstring::npos || dash + 1 >= name.size())
        return name;
    for (size_t i = dash + 1; i < name.size(); ++i)
        if (name[i] < L'0' || name[i] > L'9')
            return name;
    return name.substr(0, dash + 1) + std::wstring(name.size() - dash - 1, L'n');
}

CFormatReference::CFormatReference(const std::wstring& text) {
    text_.reserve(text.size());
    for (const wchar_t c : text)
        if (c != L'\r')
            text_ += c;
    size_t begin = 0;
    while (begin < text_.size()) {
        size_t end = text_.find(L'\n', begin);
        if (end == std::wstring::npos)
            end = text_.size();
        int level = 0;
        while (begin + level < end && text_[begin + level] == L'#')
            ++level;
        if (level > 0 && begin + level < end && text_[begin + level] == L' ')
            headings_.push_back(
                {level, TrimIncludingCr(text_.substr(begin + level + 1, end - begin - level - 1)),
                 begin});
        begin = end + 1;
    }
}

std::wstring CFormatReference::Start() const {
    for (const Heading& heading : headings_)
        if (heading.level <= 2 && heading.begin > 0)
            return text_.substr(0, heading.begin);
    return text_;
}

std::wstring CFormatReference::EntryOf(const std::wstring& wanted, bool exactCase) const {
    for (size_t i = 0; i < headings_.size(); ++i) {
        if (headings_[i].level != 3 ||
            !(exactCase ? headings_[i].text == wanted : EqualsNoCase(headings_[i].text, wanted)))
            continue;
        size_t end = text_.size();
        for (size_t next = i + 1; next < headings_.size(); ++next)
            if (headings_[next].level <= 3) {
                end = headings_[next].begin;
                break;
            }
        std::wstring entry = text_.substr(headings_[i].begin, end - headings_[i].begin);
        while (!entry.empty() && (entry.back() == L'\n' || entry.back() == L' '))
            entry.pop_back();
        return entry + L"\n";
    }
    return std::wstring();
}

std::wstring CFormatReference::Entry(const std::wstring& section, const std::wstring& key) const {
    if (section.empty() || key.empty())
        return std::wstring();
    return EntryOf(ReferenceKindName(TrimIncludingCr(section)) + L": " +
                       ReferenceKindName(TrimIncludingCr(key)),
                   false);
}

std::wstring CFormatReference::Function(const std::wstring& name) const {
    if (name.empty())
        return std::wstring();
    // The menu knows a function only by its exact upper-case name.
    return EntryOf(L"FUNC=" + TrimIncludingCr(name), true);
}

std::wstring CFormatReference::ForProperty(const std::wstring& section, const std::wstring& key,
                                           const std::wstring& value) const {
    std::wstring text = Entry(section, key);
    if (text.empty())
        return text;
    const std::wstring kind = ReferenceKindName(TrimIncludingCr(key));
    // A LINK value ends at its comment.
    std::wstring record = value;
    const size_t comment = record.find(L"/*");
    if (EqualsNoCase(kind, L"LINK") && comment != std::wstring::npos)
        record.erase(comment);
    std::wstring keysOf;
    wchar_t separator = kRecordSeparator;
    if (EqualsNoCase(kind, L"LINK")) {
        keysOf = L"LINK";
        separator = kLinkSeparator;
    } else if (EqualsNoCase(kind, L"Item-nn")) {
        keysOf = L"LINK";
    } else if (EqualsNoCase(kind, L"LISTBOX")) {
        keysOf = L"LISTBOX";
    } else {
        return text;
    }
    if (keysOf == L"LINK") {
        // What the link does comes first; a missing or unknown name is not linked.
        std::wstring function = Function(RecordValue(record, separator, L"FUNC"));
        if (function.empty())
            function = Function(L"UNDEF");
        Append(text, function);
    }
    for (const std::wstring& part : RecordKeys(record, separator)) {
        std::wstring entry = Entry(keysOf, part);
        if (entry.empty() && EqualsNoCase(kind, L"Item-nn"))
            entry = Entry(L"Item-nn", part);
        Append(text, entry);
    }
    return text;
}
