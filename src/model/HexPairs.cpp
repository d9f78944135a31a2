#include "model/HexPairs.h"

#include "base/Text.h"
#include "model/KeyFileDocument.h"

#include <cstdint>

namespace {

int32_t DigitValue(wchar_t c) {
    const auto unit = static_cast<int32_t>(static_cast<uint32_t>(c) & 0xFFFF);
    return unit < 58 ? unit - 48 : unit - 55;
}

bool PairsApply(const CKeyFileDocument& page, const std::wstring& section,
                const std::wstring& key) {
    return !IsHexPairsSwitch(section, key) && StoresHexPairs(page);
}

} // namespace

bool StoresHexPairs(const CKeyFileDocument& page) {
    return WToL(page.Get(kPageHeaderSection, kHexPairsKey)) != 0;
}

bool IsHexPairsSwitch(const std::wstring& section, const std::wstring& key) {
    return EqualsNoCase(Trim(section), kPageHeaderSection) && EqualsNoCase(Trim(key), kHexPairsKey);
}

bool EncodeHexPairs(const std::wstring& value, std::wstring& encoded) {
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    encoded.clear();
    for (wchar_t c : value) {
        const auto unit = static_cast<uint32_t>(c);
        if (unit > 0xFF)
            return false;
        encoded.push_back(kDigits[unit >> 4]);
        encoded.push_back(kDigits[unit & 0xF]);
    }
    return true;
}

std::wstring DecodeHexPairs(const std::wstring& value) {
    std::wstring decoded;
    decoded.reserve(value.size() / 2 + 1);
    for (size_t i = 0; i < value.size(); i += 2) {
        const int32_t second = DigitValue(i + 1 < value.size() ? value[i + 1] : L'\0');
        const int32_t code = 16 * DigitValue(value[i]) + second;
        decoded.push_back(static_cast<wchar_t>(static_cast<uint32_t>(code) & 0xFFFF));
    }
    return decoded;
}

std::wstring PageValue(const CKeyFileDocument& page, const std::wstring& section,
                       const std::wstring& key) {
    const std::wstring value = page.Get(section, key);
    return PairsApply(page, section, key) ? DecodeHexPairs(value) : value;
}

bool StoredPageValue(const CKeyFileDocument& page, const std::wstring& section,
                     const std::wstring& key, const std::wstring& value, std::wstring& stored) {
    if (PairsApply(page, section, key))
        return EncodeHexPairs(value, stored);
    stored = value;
    return true;
}

bool SetPageValue(CKeyFileDocument& page, const std::wstring& section, const std::wstring& key,
                  const std::wstring& value) {
    std::wstring stored;
    return StoredPageValue(page, section, key, value, stored) && page.Set(section, key, stored);
}

size_t StoredPageLength(const CKeyFileDocument& page, const std::wstring& section,
                        const std::wstring& key, const std::wstring& value) {
    return PairsApply(page, section, key) ? value.size() * 2 : value.size();
}
