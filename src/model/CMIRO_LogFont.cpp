#include "model/CMIRO_LogFont.h"

#include "model/SectionRecord.h"
#include "base/Text.h"

namespace {

const wchar_t kFontKey[] = L"FONT";
// Shorter values, or fewer characters between the parentheses, cannot hold all fourteen fields
// and are ignored as a whole.
const size_t kMinValueLength = 30;
const size_t kMinFieldsLength = 29;

// Takes the next field off the front of rest: up to the next comma (consumed), or for the last
// field up to the closing parenthesis (rest becomes empty). False when neither is left.
bool NextField(std::wstring& rest, std::wstring& field) {
    size_t end = rest.find(L',');
    if (end != std::wstring::npos) {
        field = rest.substr(0, end);
        rest.erase(0, end + 1);
        return true;
    }
    end = rest.find(L')');
    if (end == std::wstring::npos)
        return false;
    field = rest.substr(0, end);
    rest.clear();
    return true;
}

// The 8-bit fields keep the low byte of the number written for them.
uint8_t LowByte(int32_t value) {
    return static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFF);
}

} // namespace

void CMIRO_LogFont::Reset() {
    *this = CMIRO_LogFont();
}

int CMIRO_LogFont::ParseValue(const std::wstring& value) {
    Reset();
    if (value.size() < kMinValueLength)
        return 0;
    size_t open = value.find(L'(');
    if (open == std::wstring::npos)
        return 0;
    std::wstring rest = value.substr(open + 1);
    size_t close = rest.find(L')');
    if (close == std::wstring::npos || close < kMinFieldsLength)
        return 0;

    std::wstring field;
    if (!NextField(rest, field))
        return 0;
    lfFaceName = field.substr(0, kMaxFaceLength);
    int taken = 1;

    int32_t* const wide[] = {&lfHeight, &lfWidth, &lfEscapement, &lfOrientation, &lfWeight};
    for (int32_t* target : wide) {
        if (!NextField(rest, field))
            return taken;
        *target = WToL(field);
        ++taken;
    }
    uint8_t* const narrow[] = {&lfItalic,       &lfUnderline,     &lfStrikeOut, &lfCharSet,
                               &lfOutPrecision, &lfClipPrecision, &lfQuality,   &lfPitchAndFamily};
    for (uint8_t* target : narrow) {
        if (!NextField(rest, field))
            return taken;
        *target = LowByte(WToL(field));
        ++taken;
    }
    return taken;
}

void CMIRO_LogFont::ReadRecord(const std::wstring& record) {
    ParseValue(GetString(record, kFontKey, L""));
}

std::wstring CMIRO_LogFont::FormatValue() const {
    std::wstring text = L"(" + lfFaceName;
    const int32_t numbers[] = {lfHeight,        lfWidth,        lfEscapement,    lfOrientation,
                               lfWeight,        lfItalic,       lfUnderline,     lfStrikeOut,
                               lfCharSet,       lfOutPrecision, lfClipPrecision, lfQuality,
                               lfPitchAndFamily};
    for (int32_t number : numbers) {
        text += L',';
        text += DecimalText(number);
    }
    text += L')';
    return text;
}

void CMIRO_LogFont::WriteRecord(std::wstring& record) const {
    AppendEntry(record, kFontKey, FormatValue());
}

bool CMIRO_LogFont::operator==(const CMIRO_LogFont& o) const {
    return lfHeight == o.lfHeight && lfWidth == o.lfWidth && lfEscapement == o.lfEscapement &&
           lfOrientation == o.lfOrientation && lfWeight == o.lfWeight && lfItalic == o.lfItalic &&
           lfUnderline == o.lfUnderline && lfStrikeOut == o.lfStrikeOut &&
           lfCharSet == o.lfCharSet && lfOutPrecision == o.lfOutPrecision &&
           lfClipPrecision == o.lfClipPrecision && lfQuality == o.lfQuality &&
           lfPitchAndFamily == o.lfPitchAndFamily && lfFaceName == o.lfFaceName;
}
