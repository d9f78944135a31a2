#include "model/KeyFileDocument.h"

#include "base/Platform.h"
#include "base/PortableProfileStore.h"
#include "base/Text.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// What every line that our tools write ends with, as the menu's readers expect.
const wchar_t kLineEnd[] = L"\r\n";

// Only a line whose first character past the blanks is "[" can be a section header.
bool MayBeHeader(const KeyFileLine& line) {
    const size_t first = SkipSpacesAndTabs(line.text, 0, line.text.size());
    return first < line.text.size() && line.text[first] == L'[';
}

// What one line is to the private-profile reader.
struct LineInfo {
    enum class Kind { kBlank, kSection, kEntry } kind = Kind::kBlank;
    std::wstring name;     // section or key name, without the blanks around it
    size_t equals = 0;     // where the "=" of an entry is, in the line's text
    bool hasValue = false; // the entry has an "="
    size_t valueStart = 0; // the value without the blanks around it
    size_t valueEnd = 0;
};

LineInfo Analyse(const KeyFileLine& line) {
    LineInfo info;
    const std::wstring& text = line.text;
    size_t end = text.size();
    const size_t start = SkipSpacesAndTabs(text, 0, end);
    end = BackOverSpacesAndTabs(text, start, end);
    if (start == end)
        return info;
    const size_t close = text.rfind(L']', end - 1);
    if (text[start] == L'[' && close != std::wstring::npos && close > start) {
        info.kind = LineInfo::Kind::kSection;
        info.name = Trim(text, start + 1, close);
        return info;
    }
    info.kind = LineInfo::Kind::kEntry;
    const size_t equals = text.find(L'=', start);
    if (equals == std::wstring::npos || equals >= end) {
        info.name = text.substr(start, end - start);
        return info;
    }
    info.name = Trim(text, start, equals);
    info.equals = equals;
    info.hasValue = true;
    info.valueStart = SkipSpacesAndTabs(text, equals + 1, end);
    info.valueEnd = end;
    return info;
}

// The value as the private-profile reader hands it out.
std::wstring ReadValue(const KeyFileLine& line, const LineInfo& info) {
    std::wstring value =
        DiskProfileValue(line.text.substr(info.valueStart, info.valueEnd - info.valueStart));
    if (value.size() > PortableProfileStore::kBufferSize - 1)
        value.resize(PortableProfileStore::kBufferSize - 1);
    return value;
}

bool HasLineBreak(const std::wstring& text) {
    return text.find_first_of(L"\r\n") != std::wstring::npos;
}

bool ValidSectionName(const std::wstring& name) {
    const std::wstring trimmed = Trim(name);
    return !trimmed.empty() && !HasLineBreak(name) && name.find(L']') == std::wstring::npos;
}

bool ValidKeyName(const std::wstring& name) {
    const std::wstring trimmed = Trim(name);
    return !trimmed.empty() && !HasLineBreak(name) && name.find(L'=') == std::wstring::npos &&
           trimmed[0] != L'[';
}

// The key name as the readers ask for it: upper case, the popup items as "Item-00".
std::wstring AskedKeyName(const std::wstring& name) {
    std::wstring upper = ToUpper(name);
    if (upper.compare(0, 5, L"ITEM-") == 0)
        upper.replace(0, 5, L"Item-");
    return upper;
}

void AppendUtf16Le(std::vector<uint8_t>& bytes, const std::wstring& text) {
    for (wchar_t c : text) {
        const auto unit = static_cast<uint32_t>(c) & 0xFFFF;
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
}

} // namespace

const wchar_t* SaveResultText(FileReplaceResult error) {
    switch (error) {
    case FileReplaceResult::kReplaced:
        return L"Saved.";
    case FileReplaceResult::kCannotCreate:
        return L"No file could be created in the page's folder.";
    case FileReplaceResult::kCannotWrite:
        return L"The page could not be written in full (is the disk full?).";
    case FileReplaceResult::kCannotReplace:
        return L"The page file could not be replaced (is it read-only or open in another "
               L"program?).";
    }
    return L"";
}

namespace {

// The first entry of that key in the section's lines; npos when there is none.
size_t FindKey(const std::vector<KeyFileLine>& lines, size_t header, size_t end,
               const std::wstring& key, LineInfo& info) {
    const std::wstring wanted = Trim(key);
    if (wanted.empty())
        return std::wstring::npos;
    for (size_t i = header + 1; i < end; ++i) {
        info = Analyse(lines[i]);
        if (info.kind == LineInfo::Kind::kEntry && EqualsNoCase(info.name, wanted))
            return i;
    }
    return std::wstring::npos;
}

} // namespace

void CKeyFileDocument::IndexHeaders() {
    headers_.clear();
    firstHeader_.clear();
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (!MayBeHeader(lines_[i]))
            continue;
        const LineInfo info = Analyse(lines_[i]);
        if (info.kind != LineInfo::Kind::kSection)
            continue;
        firstHeader_.emplace(ToUpper(info.name), headers_.size());
        headers_.push_back(i);
    }
}

// The first section of that name, as the private-profile reader finds it: its header line and
// the next section's (or the number of lines).
bool CKeyFileDocument::FindSection(const std::wstring& section, size_t& header, size_t& end) const {
    const auto found = firstHeader_.find(ToUpper(Trim(section)));
    if (found == firstHeader_.end() || found->first.empty())
        return false;
    header = headers_[found->second];
    end = found->second + 1 < headers_.size() ? headers_[found->second + 1] : lines_.size();
    return true;
}

void CKeyFileDocument::Parse(const std::vector<uint8_t>& bytes) {
    lines_.clear();
    pending_.clear();
    original_.clear();
    changed_ = false;
    oddByte_ = false;
    ++revision_;
    std::wstring text;
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        encoding_ = Encoding::kUtf16Le;
        text = DecodeUtf16Le(bytes.data() + 2, bytes.size() - 2);
        if (bytes.size() % 2 != 0) {
            oddByte_ = true;
            lastByte_ = bytes.back();
        }
    } else {
        encoding_ = Encoding::kOther;
        original_ = bytes;
        text = DecodeText(bytes.data(), bytes.size());
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t next = 0;
        const size_t end = ProfileLineEnd(text, start, next);
        lines_.push_back({text.substr(start, end - start), text.substr(end, next - end)});
        start = next;
    }
    IndexHeaders();
}

bool CKeyFileDocument::Load(const std::wstring& path) {
    std::vector<uint8_t> bytes;
    if (!Files().ReadFile(path, bytes))
        return false;
    Parse(bytes);
    return true;
}

std::vector<uint8_t> CKeyFileDocument::Serialize() const {
    if (encoding_ == Encoding::kOther && !changed_)
        return original_;
    std::vector<uint8_t> bytes{0xFF, 0xFE};
    for (const KeyFileLine& line : lines_) {
        AppendUtf16Le(bytes, line.text);
        // A changed page ends every line with CR LF: the archive reader ends a value at the
        // first CR only, so a packed page with other ends would run values on.
        AppendUtf16Le(bytes, changed_ && !line.end.empty() ? kLineEnd : line.end);
    }
    if (encoding_ == Encoding::kUtf16Le && oddByte_)
        bytes.push_back(lastByte_);
    return bytes;
}

void CKeyFileDocument::EndLinesWithCrLf() {
    const bool other = std::any_of(lines_.begin(), lines_.end(), [](const KeyFileLine& line) {
        return !line.end.empty() && line.end != kLineEnd;
    });
    if (!other)
        return;
    for (KeyFileLine& line : lines_)
        if (!line.end.empty())
            line.end = kLineEnd;
    changed_ = true;
    ++revision_;
}

void CKeyFileDocument::WriteLinesAsBothReadersRead() {
    bool rewritten = false;
    for (KeyFileLine& line : lines_) {
        const LineInfo info = Analyse(line);
        if (info.kind != LineInfo::Kind::kEntry || !info.hasValue || info.name.empty() ||
            info.name[0] == L'[')
            continue;
        const std::wstring value = DiskProfileValue(line.text.substr(info.equals + 1));
        const std::wstring written = info.name + L"=" + value;
        if (written == line.text || !ValueReadsAlike(value))
            continue;
        line.text = written;
        rewritten = true;
    }
    if (!rewritten)
        return;
    IndexHeaders();
    changed_ = true;
    ++revision_;
}

FileReplaceResult CKeyFileDocument::Save(const std::wstring& path) const {
    return ReplaceFileContents(Files(), path, Serialize(), L".~save");
}

std::vector<std::wstring> CKeyFileDocument::Sections() const {
    std::vector<std::wstring> names;
    for (size_t header : headers_)
        names.push_back(Analyse(lines_[header]).name);
    return names;
}

bool CKeyFileDocument::HasSection(const std::wstring& section) const {
    size_t header = 0, end = 0;
    return FindSection(section, header, end);
}

std::vector<std::wstring> CKeyFileDocument::Keys(const std::wstring& section) const {
    std::vector<std::wstring> keys;
    size_t header = 0, end = 0;
    if (!FindSection(section, header, end))
        return keys;
    for (size_t i = header + 1; i < end; ++i) {
        LineInfo info = Analyse(lines_[i]);
        if (info.kind == LineInfo::Kind::kEntry)
            keys.push_back(std::move(info.name));
    }
    return keys;
}

bool CKeyFileDocument::HasKey(const std::wstring& section, const std::wstring& key) const {
    size_t header = 0, end = 0;
    LineInfo info;
    return FindSection(section, header, end) &&
           FindKey(lines_, header, end, key, info) != std::wstring::npos && info.hasValue;
}

std::wstring CKeyFileDocument::Get(const std::wstring& section, const std::wstring& key,
                                   const std::wstring& defaultValue) const {
    size_t header = 0, end = 0;
    LineInfo info;
    if (!FindSection(section, header, end))
        return defaultValue;
    const size_t at = FindKey(lines_, header, end, key, info);
    if (at == std::wstring::npos || !info.hasValue)
        return defaultValue;
    return ReadValue(lines_[at], info);
}

std::wstring CKeyFileDocument::RawValue(const std::wstring& section,
                                        const std::wstring& key) const {
    size_t header = 0, end = 0;
    LineInfo info;
    if (!FindSection(section, header, end))
        return std::wstring();
    const size_t at = FindKey(lines_, header, end, key, info);
    if (at == std::wstring::npos || !info.hasValue)
        return std::wstring();
    return lines_[at].text.substr(info.equals + 1);
}

bool CKeyFileDocument::Set(const std::wstring& section, const std::wstring& key,
                           const std::wstring& value) {
    if (!ValidSectionName(section) || !ValidKeyName(key) || HasLineBreak(value) ||
        !ValueReadsAlike(value))
        return false;
    size_t header = 0, end = 0;
    if (!FindSection(section, header, end)) {
        std::vector<KeyFileLine> added{{L"[" + Trim(section) + L"]", kLineEnd},
                                       {Trim(key) + L"=" + value, kLineEnd}};
        if (!lines_.empty() && lines_.back().end.empty()) {
            // The last line gets an end before the new section; the file keeps ending without.
            KeyFileLine last = lines_.back();
            last.end = kLineEnd;
            added.back().end.clear();
            added.insert(added.begin(), std::move(last));
            Replace(lines_.size() - 1, 1, std::move(added), true);
        } else {
            Replace(lines_.size(), 0, std::move(added), true);
        }
        return true;
    }

    LineInfo info;
    const size_t at = FindKey(lines_, header, end, key, info);
    if (at != std::wstring::npos) {
        KeyFileLine line = lines_[at];
        const std::wstring& text = line.text;
        // A value already written so stays as it is (a trailing comment and all).
        if (info.hasValue && text.substr(info.equals + 1) == value &&
            text.compare(0, info.equals, info.name) == 0)
            return true;
        // The line is written as both readers read it: the key at its start, no blanks around
        // the "=" or at the end of the value. A trailing comment stays, unless the new value
        // brings one of its own.
        std::wstring tail;
        const size_t comment =
            info.hasValue ? text.find(L"/*", info.valueStart) : std::wstring::npos;
        if (comment != std::wstring::npos && value.find(L"/*") == std::wstring::npos) {
            const size_t keepFrom = BackOverSpacesAndTabs(text, info.valueStart, comment);
            tail = TrimEnd(text.substr(keepFrom));
            if (keepFrom == info.valueStart && !value.empty())
                tail.insert(tail.begin(), L' ');
        }
        line.text = info.name + L"=" + value + tail;
        if (line == lines_[at])
            return true;
        Replace(at, 1, {std::move(line)}, true);
        return true;
    }

    // A new key goes after the section's last line that is not blank.
    size_t insertAt = header + 1;
    for (size_t i = header + 1; i < end; ++i)
        if (Analyse(lines_[i]).kind != LineInfo::Kind::kBlank)
            insertAt = i + 1;
    KeyFileLine added{Trim(key) + L"=" + value, kLineEnd};
    KeyFileLine& before = lines_[insertAt - 1];
    if (before.end.empty()) {
        KeyFileLine ended = before;
        ended.end = kLineEnd;
        added.end.clear();
        Replace(insertAt - 1, 1, {std::move(ended), std::move(added)}, true);
    } else {
        Replace(insertAt, 0, {std::move(added)}, true);
    }
    return true;
}

bool CKeyFileDocument::RemoveKey(const std::wstring& section, const std::wstring& key) {
    size_t header = 0, end = 0;
    LineInfo info;
    if (!FindSection(section, header, end))
        return false;
    const size_t at = FindKey(lines_, header, end, key, info);
    if (at == std::wstring::npos)
        return false;
    if (at == lines_.size() - 1 && lines_[at].end.empty() && at > 0) {
        // The line before becomes the last one and keeps the file ending as it did.
        KeyFileLine before = lines_[at - 1];
        before.end.clear();
        Replace(at - 1, 2, {std::move(before)}, true);
    } else {
        Replace(at, 1, {}, true);
    }
    return true;
}

bool CKeyFileDocument::RemoveSection(const std::wstring& section) {
    bool removed = false;
    size_t header = 0, end = 0;
    while (FindSection(section, header, end)) {
        if (end == lines_.size() && header > 0 && lines_.back().end.empty()) {
            KeyFileLine before = lines_[header - 1];
            before.end.clear();
            Replace(header - 1, end - header + 1, {std::move(before)}, true);
        } else {
            Replace(header, end - header, {}, true);
        }
        removed = true;
    }
    return removed;
}

bool CKeyFileDocument::AddSection(const std::wstring& section) {
    if (!ValidSectionName(section) || HasSection(section))
        return false;
    KeyFileLine added{L"[" + Trim(section) + L"]", kLineEnd};
    if (!lines_.empty() && lines_.back().end.empty()) {
        KeyFileLine last = lines_.back();
        last.end = kLineEnd;
        added.end.clear();
        Replace(lines_.size() - 1, 1, {std::move(last), std::move(added)}, true);
    } else {
        Replace(lines_.size(), 0, {std::move(added)}, true);
    }
    return true;
}

std::wstring CKeyFileDocument::ProfileText() const {
    std::wstring text;
    std::set<std::wstring> sections;
    std::set<std::wstring> keys;
    bool reading = false;
    for (const KeyFileLine& line : lines_) {
        const LineInfo info = Analyse(line);
        if (info.kind == LineInfo::Kind::kSection) {
            // Only the first section of a name is read; one that no reader can name ("[]", a
            // "]" inside) is left out, so that the strict reader cannot take it for another.
            const bool first = sections.insert(ToUpper(info.name)).second;
            reading = first && !info.name.empty() && info.name.find(L']') == std::wstring::npos;
            keys.clear();
            if (reading)
                text += L"[" + ToUpper(info.name) + L"]\r\n";
            continue;
        }
        if (!reading || info.kind != LineInfo::Kind::kEntry || info.name.empty() ||
            info.name[0] == L'[')
            continue;
        // The first line of a key counts, also one without a value, which hides later ones.
        if (!keys.insert(ToUpper(info.name)).second || !info.hasValue)
            continue;
        std::wstring value = ReadValue(line, info);
        if (!value.empty())
            text += AskedKeyName(info.name) + L"=" + value + L"\r\n";
    }
    return text;
}

std::vector<KeyFileEdit> CKeyFileDocument::TakeEdits() {
    std::vector<KeyFileEdit> edits;
    edits.swap(pending_);
    return edits;
}

void CKeyFileDocument::Replace(size_t at, size_t count, std::vector<KeyFileLine> lines,
                               bool record) {
    KeyFileEdit edit;
    edit.at = at;
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(at);
    edit.removed.assign(first, first + static_cast<std::ptrdiff_t>(count));
    // The header index holds while no header comes or goes and no line moves.
    bool headersMove = count != lines.size();
    for (const std::vector<KeyFileLine>* changed : {&edit.removed, &lines})
        for (const KeyFileLine& line : *changed)
            headersMove = headersMove || MayBeHeader(line);
    if (count == lines.size()) {
        std::copy(lines.begin(), lines.end(), first);
    } else {
        lines_.erase(first, first + static_cast<std::ptrdiff_t>(count));
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), lines.begin(), lines.end());
    }
    if (headersMove)
        IndexHeaders();
    edit.inserted = std::move(lines);
    changed_ = true;
    ++revision_;
    if (record)
        pending_.push_back(std::move(edit));
}

void CKeyFileDocument::ReplaceLines(size_t at, size_t count, std::vector<KeyFileLine> lines) {
    at = std::min(at, lines_.size());
    count = std::min(count, lines_.size() - at);
    if (count == 0 && lines.empty())
        return;
    Replace(at, count, std::move(lines), true);
}

void CKeyFileDocument::Revert(const std::vector<KeyFileEdit>& edits) {
    for (auto it = edits.rbegin(); it != edits.rend(); ++it)
        Replace(it->at, it->inserted.size(), it->removed, false);
}

void CKeyFileDocument::Reapply(const std::vector<KeyFileEdit>& edits) {
    for (const KeyFileEdit& edit : edits)
        Replace(edit.at, edit.removed.size(), edit.inserted, false);
}
