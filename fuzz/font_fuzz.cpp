// Reads one "FONT" value (the input as project text) into a font description, and checks what
// every description must satisfy: the face fits the system's field, and a description written
// out reads back the same whenever its written value is one the reader takes.
#include "model/CMIRO_LogFont.h"
#include "model/SectionRecord.h"
#include "base/Text.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// A face with a comma, a closing parenthesis or a record separator cuts the written value short.
bool FaceWritesCleanly(const CMIRO_LogFont& font) {
    return font.lfFaceName.find_first_of(L"),\u00B6") == std::wstring::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::wstring value = DecodeText(data, size);

    CMIRO_LogFont font;
    font.ParseValue(value);
    Check(font.lfFaceName.size() <= CMIRO_LogFont::kMaxFaceLength);

    // The record form finds the same value when it holds no record separator.
    if (value.find(L'\u00B6') == std::wstring::npos) {
        std::wstring record;
        AppendEntry(record, L"TEXT", L"x");
        AppendEntry(record, L"FONT", value);
        CMIRO_LogFont fromRecord;
        fromRecord.lfHeight = 99;
        fromRecord.ReadRecord(record);
        Check(fromRecord == font);
    }

    std::wstring written;
    font.WriteRecord(written);
    const std::wstring writtenValue = GetString(written, L"FONT", L"");
    CMIRO_LogFont back;
    back.ReadRecord(written);
    // Written cleanly, the 29 characters inside the parentheses make 31 in all.
    if (FaceWritesCleanly(font)) {
        Check(writtenValue == font.FormatValue());
        Check(writtenValue.size() >= 31 ? back == font : back == CMIRO_LogFont());
    }
    return 0;
}
