#include "model/HexPairs.h"

#include "base/Text.h"
#include "model/KeyFileDocument.h"

#include <cstdint>

namespace {

int32_t DigitValue(wchar_t c) {
    const auto unit = static_cast<int32_t>(static_cast<uint32_t>(c) & 0xFFFF);
    return unit < 58 ? unit - 48 : unit - 55;
}

} // namespace

bool StoresHexPairs(const CKeyFileDocument& page) {
    return WToL(page.Get(kPageHeaderSection, kHexPairsKey)) != 0;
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

std::wstring DecodeHexPairs(const std::wstring& value, OddHexDigit odd) {
    const int32_t missing = odd == OddHexDigit::PairedWithEnd ? DigitValue(L'\0') : 0;
    std::wstring decoded;
    decoded.reserve(value.size() / 2 + 1);
    for (size_t i = 0; i < value.size(); i += 2) {
        const int32_t second = i + 1 < value.size() ? DigitValue(value[i + 1]) : missing;
        const int32_t code = 16 * DigitValue(value[i]) + second;
        decoded.push_back(static_cast<wchar_t>(static_cast<uint32_t>(code) & 0xFFFF));
    }
    return decoded;
}
