#include "archive/EntryNameRule.h"

#include "archive/CFileArchive.h"
#include "archive/ExtractedFile.h"
#include "base/Text.h"

#include <algorithm>

std::wstring DeviceNameIn(const std::wstring& name) {
    static const wchar_t* const kDevices[] = {L"CON", L"PRN",    L"AUX",
                                              L"NUL", L"CONIN$", L"CONOUT$"};
    size_t begin = 0;
    while (begin <= name.size()) {
        size_t end = name.find_first_of(L"\\/", begin);
        if (end == std::wstring::npos)
            end = name.size();
        std::wstring base = name.substr(begin, std::min(name.find(L'.', begin), end) - begin);
        while (!base.empty() && base.back() == L' ')
            base.pop_back();
        const std::wstring upper = ToUpper(base);
        for (const wchar_t* device : kDevices) {
            if (upper == device)
                return base;
        }
        // COM1 to COM9 and LPT1 to LPT9, also with the superscript digits 1, 2 and 3.
        if (upper.size() == 4 &&
            (upper.compare(0, 3, L"COM") == 0 || upper.compare(0, 3, L"LPT") == 0) &&
            ((upper[3] >= L'1' && upper[3] <= L'9') || upper[3] == L'\u00B9' ||
             upper[3] == L'\u00B2' || upper[3] == L'\u00B3'))
            return base;
        begin = end + 1;
    }
    return {};
}

namespace {

wchar_t BadCharacterIn(const std::wstring& name) {
    for (const wchar_t c : name)
        if (c < 0x20 || std::wstring(L"<>:\"|?*").find(c) != std::wstring::npos)
            return c;
    return 0;
}

} // namespace

EntryVerdict CEntryNameRule::Admit(const std::wstring& name) {
    EntryVerdict verdict;
    if (name.empty() || name.back() == L'\\' || name.back() == L'/') {
        verdict.reason = EntryLeftOut::kNoFileName;
        return verdict;
    }
    if (!CFileArchive::IsContainedName(name)) {
        verdict.reason = EntryLeftOut::kOutsideFolder;
        return verdict;
    }
    verdict.device = DeviceNameIn(name);
    if (!verdict.device.empty()) {
        verdict.reason = EntryLeftOut::kDeviceName;
        return verdict;
    }
    verdict.character = BadCharacterIn(name);
    if (verdict.character != 0) {
        verdict.reason = EntryLeftOut::kBadCharacter;
        return verdict;
    }
    const std::wstring folded = FoldedFileName(name);
    const auto file = files_.find(folded);
    if (file != files_.end()) {
        verdict.reason = EntryLeftOut::kSameFile;
        verdict.earlier = file->second;
        return verdict;
    }
    const auto folder = folders_.find(folded);
    if (folder != folders_.end()) {
        verdict.reason = EntryLeftOut::kOverFolder;
        verdict.earlier = folder->second;
        return verdict;
    }
    for (size_t slash = folded.find(L'\\'); slash != std::wstring::npos;
         slash = folded.find(L'\\', slash + 1)) {
        const auto under = files_.find(folded.substr(0, slash));
        if (under != files_.end()) {
            verdict.reason = EntryLeftOut::kUnderFile;
            verdict.earlier = under->second;
            return verdict;
        }
    }
    files_.emplace(folded, name);
    for (size_t slash = folded.find(L'\\'); slash != std::wstring::npos;
         slash = folded.find(L'\\', slash + 1))
        folders_.emplace(folded.substr(0, slash), name);
    return verdict;
}
