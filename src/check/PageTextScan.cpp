#include "check/PageTextScan.h"

#include "base/Text.h"

#include <algorithm>

namespace {

bool SameName(const std::wstring& a, const std::wstring& b, bool anyCase) {
    return anyCase ? EqualsNoCase(a, b) : a == b;
}

} // namespace

std::vector<ScannedSection> ScanPageText(const std::wstring& text, bool anyCase) {
    std::vector<ScannedSection> sections;
    ScannedSection* current = nullptr;
    for (const std::wstring& line : anyCase ? SplitProfileLines(text) : SplitLines(text)) {
        const std::wstring trimmed = TrimIncludingCr(line);
        if (trimmed.empty() || trimmed[0] == L';')
            continue;
        if (trimmed[0] == L'[') {
            const size_t close = trimmed.find(L']');
            if (close == std::wstring::npos) {
                current = nullptr;
                continue;
            }
            const std::wstring name = trimmed.substr(1, close - 1);
            const bool seen =
                std::any_of(sections.begin(), sections.end(), [&](const ScannedSection& s) {
                    return SameName(s.name, name, anyCase);
                });
            if (seen) {
                current = nullptr; // a later copy of a section is never read
                continue;
            }
            sections.push_back({name, {}});
            current = &sections.back();
            continue;
        }
        const size_t equals = line.find(L'=');
        if (!current || equals == std::wstring::npos)
            continue;
        const std::wstring key =
            anyCase ? TrimIncludingCr(line.substr(0, equals)) : line.substr(0, equals);
        if (key.empty())
            continue;
        const bool seen =
            std::any_of(current->keys.begin(), current->keys.end(),
                        [&](const std::wstring& k) { return SameName(k, key, anyCase); });
        if (!seen) {
            current->keys.push_back(key);
            std::wstring value = line.substr(equals + 1);
            if (!anyCase && !value.empty() && value.back() == L'\r')
                value.pop_back();
            current->written.push_back(std::move(value));
        }
    }
    return sections;
}

std::wstring LineEndsNote(const std::wstring& text, bool inArchive) {
    size_t feeds = 0, returns = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r'))
            ++feeds;
        else if (text[i] == L'\r' && (i + 1 == text.size() || text[i + 1] != L'\n'))
            ++returns;
    }
    if (feeds == 0 && returns == 0)
        return std::wstring();
    const std::wstring what = feeds > 0 && returns > 0 ? L"LF alone or CR alone"
                              : feeds > 0              ? L"LF alone"
                                                       : L"CR alone";
    const std::wstring count = DecimalText(static_cast<int64_t>(feeds + returns));
    if (inArchive)
        return count + L" lines end with " + what + L", not CR LF: in MENU.DAT the menu reads a " +
               L"value up to the next CR, so values run on into the lines after them. Pack the " +
               L"pages again with menupack, which ends every line with CR LF";
    return count + L" lines end with " + what + L", not CR LF: the menu reads the file as it " +
           L"lies, but packed as it is into MENU.DAT, values run on into the lines after them. " +
           L"Saving the page in the designer, or packing it with menupack or the designer, ends " +
           L"every line with CR LF";
}
