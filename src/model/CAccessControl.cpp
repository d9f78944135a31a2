#include "model/CAccessControl.h"

#include "base/CCrc32.h"
#include "base/Text.h"
#include "model/CProfile.h"
#include "model/PageSections.h"
#include "model/SectionRecord.h"

namespace {
constexpr size_t kShortest = 5;
const wchar_t kPadding[] = L"     ";
} // namespace

std::wstring CAccessControl::KeyList() {
    std::wstring keys;
    for (const wchar_t* key :
         {L"LICENSE_EN", L"LICENSEFILE", L"NOTE_EN", L"NOTEFILE", L"PASSWORD_EN", L"PASSWORD"})
        AppendKey(keys, key);
    return keys;
}

void CAccessControl::Read(const CProfile& profile) {
    const std::wstring record = profile.ReadSection(PageSections::kAccess, KeyList());
    agreementOn_ = GetBool(record, L"LICENSE_EN", 0) != 0;
    noteOn_ = GetBool(record, L"NOTE_EN", 0) != 0;
    passwordOn_ = GetBool(record, L"PASSWORD_EN", 0) != 0;
    agreementFile_ = GetString(record, L"LICENSEFILE", L"");
    noteFile_ = GetString(record, L"NOTEFILE", L"");
    passwordCode_ = GetString(record, L"PASSWORD", L"");
}

std::wstring CAccessControl::PasswordCode(const std::wstring& text) {
    if (text.size() < kShortest)
        return L"";
    const size_t n = text.size() > kLongestPassword ? kLongestPassword : text.size();
    uint32_t sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += static_cast<uint16_t>(text[i]);
    CCrc32 crc;
    crc.BuildTable();
    return DecimalText(static_cast<int64_t>(n), 2) + L"-" + DecimalText(sum, 10) + L"-" +
           DecimalText(crc.TextCrc(text, n), 10);
}

std::wstring CAccessControl::PaddedEntry(const std::wstring& typed) {
    return typed.size() < kShortest ? typed + kPadding : typed;
}

std::wstring CAccessControl::MenuPasswordCode(const std::wstring& typed) {
    return PasswordCode(PaddedEntry(typed));
}

bool CAccessControl::PasswordMatches(const std::wstring& entry) const {
    return PasswordCode(entry) == passwordCode_;
}
