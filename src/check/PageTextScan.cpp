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
    for (const std::wstring& line : SplitLines(text)) {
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
        if (!seen)
            current->keys.push_back(key);
    }
    return sections;
}
