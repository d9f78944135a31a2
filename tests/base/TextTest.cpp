#include "base/Text.h"

#include <gtest/gtest.h>

TEST(Text, WToLFollowsTheCLibrary) {
    struct Case {
        const wchar_t* text;
        int32_t value;
    } cases[] = {{L"42", 42},
                 {L"  -17x", -17},
                 {L"+5", 5},
                 {L"abc", 0},
                 {L"", 0},
                 {L"- 3", 0},
                 {L"99999999999", 2147483647},
                 {L"-99999999999", -2147483647 - 1}};
    for (const auto& c : cases)
        EXPECT_EQ(WToL(c.text), c.value) << "text: " << ToUtf8(c.text);
}

TEST(Text, DecimalTextPadsWithZeros) {
    EXPECT_EQ(DecimalText(7, 2), L"07");
    EXPECT_EQ(DecimalText(4294967295LL, 10), L"4294967295");
    EXPECT_EQ(DecimalText(123, 10), L"0000000123");
    EXPECT_EQ(DecimalText(-5, 3), L"-05");
}

TEST(Text, FormatValuesInsertsValuesUnchanged) {
    EXPECT_EQ(FormatValues(L"a %s b %s", {L"1%s", L"%d"}), L"a 1%s b %d");
    EXPECT_EQ(FormatValues(L"no marker", {L"x"}), L"no marker");
}

TEST(Text, DecodeTextByByteOrderMark) {
    const uint8_t le[] = {0xFF, 0xFE, 'A', 0, 0xE4, 0};
    const uint8_t be[] = {0xFE, 0xFF, 0, 'A', 0x20, 0xAC};
    const uint8_t utf8[] = {0xEF, 0xBB, 0xBF, 'A', 0xC3, 0xA4};
    const uint8_t ansi[] = {'A', 0xE4, 0x80};
    EXPECT_EQ(DecodeText(le, sizeof le), std::wstring(L"A\u00E4"));
    EXPECT_EQ(DecodeText(utf8, sizeof utf8), std::wstring(L"A\u00E4"));
    EXPECT_EQ(DecodeText(be, sizeof be), std::wstring(L"A\u20AC"));
    EXPECT_EQ(DecodeText(ansi, sizeof ansi), std::wstring(L"A\u00E4\u20AC"));
}

TEST(Text, SplitLinesAtLineFeeds) {
    using Lines = std::vector<std::wstring>;
    EXPECT_EQ(SplitLines(L""), Lines{});
    EXPECT_EQ(SplitLines(L"a\r\nb\n\nc"), (Lines{L"a\r", L"b", L"", L"c"}));
    EXPECT_EQ(SplitLines(L"last\n"), Lines{L"last"});
}

TEST(Text, CaseOfLatinLetters) {
    EXPECT_EQ(ToUpper(L"menu.dat \u00E4"), std::wstring(L"MENU.DAT \u00C4"));
    EXPECT_TRUE(EqualsNoCase(L"Start.Menu", L"START.MENU"));
    EXPECT_FALSE(EqualsNoCase(L"a", L"ab"));
}

TEST(Text, Utf8RoundTrip) {
    std::wstring text = L"K\u00E4se \u20AC";
    text += static_cast<wchar_t>(0xD83D);
    text += static_cast<wchar_t>(0xDE00);
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
    EXPECT_EQ(ToUtf8(L"\u00B6"), "\xC2\xB6");
}
