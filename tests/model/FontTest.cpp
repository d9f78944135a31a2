#include "model/CMIRO_LogFont.h"

#include "model/SectionRecord.h"
#include "base/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Failures show the description as the project file would store it.
void PrintTo(const CMIRO_LogFont& font, std::ostream* os) {
    *os << ToUtf8(font.FormatValue());
}

namespace {

CMIRO_LogFont DefaultWith(const std::function<void(CMIRO_LogFont&)>& change) {
    CMIRO_LogFont font;
    change(font);
    return font;
}

std::wstring FontRecord(const std::wstring& value) {
    std::wstring record;
    AppendEntry(record, L"TEXT", L"Hello");
    AppendEntry(record, L"FONT", value);
    AppendEntry(record, L"COLOR", L"(1,2,3)");
    return record;
}

} // namespace

TEST(Font, DefaultIsArial13Normal) {
    CMIRO_LogFont font;
    EXPECT_EQ(font.FormatValue(), L"(ARIAL,-13,0,0,0,400,0,0,0,1,0,0,0,0)");
}

TEST(Font, ValuesReadAsTheFileFormatSays) {
    const CMIRO_LogFont defaults;
    const std::wstring longFace = L"Liberation Sans Narrow Condensed"; // 32 characters
    struct Case {
        std::wstring value;
        CMIRO_LogFont expected;
    } cases[] = {
        {L"(Times New Roman,-16,0,0,0,700,1,0,0,1,0,0,0,0)", DefaultWith([](CMIRO_LogFont& f) {
             f.lfFaceName = L"Times New Roman";
             f.lfHeight = -16;
             f.lfWeight = 700;
             f.lfItalic = 1;
         })},
        {L"(ARIAL,-11,0,0,0,400,0,0,0,1,0,0,0,0)",
         DefaultWith([](CMIRO_LogFont& f) { f.lfHeight = -11; })},
        // Every field in its place.
        {L"(Courier New,20,8,900,450,300,1,2,3,0,4,5,6,49)", DefaultWith([](CMIRO_LogFont& f) {
             f.lfFaceName = L"Courier New";
             f.lfHeight = 20;
             f.lfWidth = 8;
             f.lfEscapement = 900;
             f.lfOrientation = 450;
             f.lfWeight = 300;
             f.lfItalic = 1;
             f.lfUnderline = 2;
             f.lfStrikeOut = 3;
             f.lfCharSet = 0;
             f.lfOutPrecision = 4;
             f.lfClipPrecision = 5;
             f.lfQuality = 6;
             f.lfPitchAndFamily = 49;
         })},
        // Too short as a whole.
        {L"(ARIAL,-20)", defaults},
        {L"(A,1,2,3,4,5,6,7,8,9,1,2,3,4)", defaults},
        // Long enough only with the blanks after it: too few characters inside the parentheses.
        {L"(ARIAL,-20,0,0,0,700)         ", defaults},
        {L"(A,1,2,3,4,5,6,7,8,9,1,2,3,4) ", defaults},
        // A long face makes six fields enough; the other eight keep their defaults.
        {L"(Liberation Sans Narrow Bold,-20,0,0,0,700)", DefaultWith([](CMIRO_LogFont& f) {
             f.lfFaceName = L"Liberation Sans Narrow Bold";
             f.lfHeight = -20;
             f.lfWeight = 700;
         })},
        // Empty and non-numeric fields read as 0.
        {L"(ARIAL,,0,0,0,400,0,0,0,1,0,0,0,0)",
         DefaultWith([](CMIRO_LogFont& f) { f.lfHeight = 0; })},
        {L"(ARIAL,-13,0,0,0,bold,0,0,0,1,0,0,0,0)",
         DefaultWith([](CMIRO_LogFont& f) { f.lfWeight = 0; })},
        // Blanks ahead of a number are skipped; the face keeps its own.
        {L"( Arial ,  -15,0,0,0, 700,0,0,0,1,0,0,0,0)", DefaultWith([](CMIRO_LogFont& f) {
             f.lfFaceName = L" Arial ";
             f.lfHeight = -15;
             f.lfWeight = 700;
         })},
        // The one-byte fields keep the low byte.
        {L"(ARIAL,-13,0,0,0,400,257,-1,0,258,0,0,0,0)", DefaultWith([](CMIRO_LogFont& f) {
             f.lfItalic = 1;
             f.lfUnderline = 255;
             f.lfCharSet = 2;
         })},
        // Text ahead of the parenthesis is skipped.
        {L"font: (Tahoma,-12,0,0,0,400,0,0,0,1,0,0,0,0)", DefaultWith([](CMIRO_LogFont& f) {
             f.lfFaceName = L"Tahoma";
             f.lfHeight = -12;
         })},
        // No opening or no closing parenthesis.
        {L"Times New Roman,-16,0,0,0,700,1,0,0,1,0,0,0,0)", defaults},
        {L"(Times New Roman,-16,0,0,0,700,1,0,0,1,0,0,0,0", defaults},
        {L"", defaults},
        // A face longer than the system's field is cut to fit it.
        {L"(" + longFace + L",-13,0,0,0,400,0,0,0,1,0,0,0,0)", DefaultWith([&](CMIRO_LogFont& f) {
             f.lfFaceName = longFace.substr(0, CMIRO_LogFont::kMaxFaceLength);
         })},
    };
    for (const auto& c : cases) {
        CMIRO_LogFont font;
        font.ReadRecord(FontRecord(c.value));
        EXPECT_EQ(font, c.expected) << "value: " << ToUtf8(c.value);
    }
}

TEST(Font, ReadingStartsFromTheDefaults) {
    CMIRO_LogFont font;
    font.ReadRecord(FontRecord(L"(Times New Roman,-16,0,0,0,700,1,1,1,0,0,0,0,0)"));
    font.ReadRecord(FontRecord(L"(Verdana,-9,0,0,0,400)                     x"));
    EXPECT_EQ(font, CMIRO_LogFont());

    font.ReadRecord(FontRecord(L"(Times New Roman,-16,0,0,0,700,1,1,1,0,0,0,0,0)"));
    std::wstring noFont;
    AppendEntry(noFont, L"TEXT", L"Hello");
    font.ReadRecord(noFont);
    EXPECT_EQ(font, CMIRO_LogFont());
}

TEST(Font, WrittenDescriptionReadsBackTheSame) {
    CMIRO_LogFont font = DefaultWith([](CMIRO_LogFont& f) {
        f.lfFaceName = L"Liberation Serif";
        f.lfHeight = -2147483647 - 1;
        f.lfWidth = 2147483647;
        f.lfEscapement = -900;
        f.lfOrientation = 3600;
        f.lfWeight = 1000;
        f.lfItalic = 255;
        f.lfUnderline = 1;
        f.lfStrikeOut = 1;
        f.lfCharSet = 238;
        f.lfOutPrecision = 3;
        f.lfClipPrecision = 2;
        f.lfQuality = 5;
        f.lfPitchAndFamily = 34;
    });
    std::wstring record;
    AppendEntry(record, L"TEXT", L"Hello");
    font.WriteRecord(record);
    EXPECT_EQ(GetString(record, L"FONT", L""),
              L"(Liberation Serif,-2147483648,2147483647,-900,3600,1000,255,1,1,238,3,2,5,34)");

    CMIRO_LogFont back;
    back.ReadRecord(record);
    EXPECT_EQ(back, font);

    std::wstring defaults;
    CMIRO_LogFont().WriteRecord(defaults);
    back.ReadRecord(defaults);
    EXPECT_EQ(back, CMIRO_LogFont());
}
