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

TEST(Text, SplitAtKeepsEmptyPartsButNoneAfterTheLastSeparator) {
    using Parts = std::vector<std::wstring>;
    const wchar_t sep = kRecordSeparator;
    const std::wstring record = std::wstring(L"A=1") + sep + sep + L" B = 2 " + sep;
    EXPECT_EQ(SplitAt(record, sep), (Parts{L"A=1", L"", L" B = 2 "}));
    EXPECT_EQ(SplitAt(std::wstring(1, sep), sep), Parts{L""});
    EXPECT_EQ(SplitAt(L"no separator", sep), Parts{L"no separator"});
    EXPECT_EQ(SplitAt(L"", sep), Parts{});
}

// Three sets of blanks: the profile's (space, tab), the C library's white space, and the
// profile's plus the CR that a line split at LF keeps.
TEST(Text, BlankCharacterSets) {
    struct Case {
        wchar_t c;
        bool spaceOrTab;
        bool whiteSpace;
    } cases[] = {{L' ', true, true},   {L'\t', true, true},  {L'\r', false, true},
                 {L'\n', false, true}, {L'\v', false, true}, {L'\f', false, true},
                 {0xA0, false, false}, {L'x', false, false}, {L'\0', false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsSpaceOrTab(c.c), c.spaceOrTab) << "character " << int(c.c);
        EXPECT_EQ(IsWhiteSpace(c.c), c.whiteSpace) << "character " << int(c.c);
    }
}

TEST(Text, Trim) {
    struct Case {
        const wchar_t* text;
        const wchar_t* trimmed;
        const wchar_t* trimmedEnd;
        const wchar_t* trimmedWithCr;
    } cases[] = {
        {L"  key\t", L"key", L"  key", L"key"},
        {L"\t a b \t", L"a b", L"\t a b", L"a b"},
        {L"value\r", L"value\r", L"value\r", L"value"},        // a CR is no blank of the profile
        {L"\r x \r\n", L"\r x \r\n", L"\r x \r\n", L"x \r\n"}, // nor is LF of either
        {L" \t ", L"", L"", L""},
        {L" \r ", L"\r", L" \r", L""},
        {L"", L"", L"", L""},
        {L"\u00A0a\u00A0", L"\u00A0a\u00A0", L"\u00A0a\u00A0", L"\u00A0a\u00A0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trim(c.text), c.trimmed) << ToUtf8(c.text);
        EXPECT_EQ(TrimEnd(c.text), c.trimmedEnd) << ToUtf8(c.text);
        EXPECT_EQ(TrimIncludingCr(c.text), c.trimmedWithCr) << ToUtf8(c.text);
    }
}

// A range is trimmed within itself: blanks outside it neither count nor show.
TEST(Text, TrimRange) {
    const std::wstring line = L"[ Name ] = value ";
    EXPECT_EQ(Trim(line, 1, line.find(L']')), L"Name");
    EXPECT_EQ(Trim(line, line.find(L'=') + 1, line.size()), L"value");
    EXPECT_EQ(Trim(line, 0, 0), L"");
    EXPECT_EQ(Trim(line, 1, 2), L""); // only a blank
    EXPECT_EQ(SkipSpacesAndTabs(line, 1, 2), 2u);
    EXPECT_EQ(SkipSpacesAndTabs(line, 1, line.size()), 2u);
    EXPECT_EQ(BackOverSpacesAndTabs(line, 0, 7), 6u);
    EXPECT_EQ(BackOverSpacesAndTabs(line, 0, 8), 8u);
    EXPECT_EQ(BackOverSpacesAndTabs(L"a   b", 2, 4), 2u); // never before start
    EXPECT_EQ(SkipSpacesAndTabs(L"a   b", 1, 3), 3u);     // nor past end
}

TEST(Text, ReplaceFirstAndAll) {
    struct Case {
        const wchar_t* text;
        const wchar_t* oldText;
        const wchar_t* newText;
        const wchar_t* first;
        const wchar_t* all;
    } cases[] = {
        {L"a_CR_b_CR_c", L"_CR_", L"\n", L"a\nb_CR_c", L"a\nb\nc"},
        {L"none", L"x", L"y", L"none", L"none"},
        {L"xx", L"x", L"xx", L"xxx", L"xxxx"}, // new holds old: ends
        {L"%s", L"%s", L"\"%s\"", L"\"%s\"", L"\"%s\""},
        {L"aab", L"ab", L"b", L"ab", L"b"}, // a replacement can complete a new match
        {L"<<BR>BR>", L"<BR>", L"\r\n", L"<\r\nBR>", L"<\r\nBR>"}, // but not from other letters
        {L"abc", L"", L"x", L"abc", L"abc"},
        {L"abcabc", L"abc", L"", L"abc", L""},
    };
    for (const auto& c : cases) {
        std::wstring first = c.text, all = c.text;
        ReplaceFirst(first, c.oldText, c.newText);
        ReplaceAll(all, c.oldText, c.newText);
        EXPECT_EQ(first, c.first) << ToUtf8(c.text) << " / " << ToUtf8(c.oldText);
        EXPECT_EQ(all, c.all) << ToUtf8(c.text) << " / " << ToUtf8(c.oldText);
    }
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
