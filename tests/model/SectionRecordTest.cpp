#include "model/SectionRecord.h"

#include "base/Text.h"
#include "model/CProfile.h"
#include "model/ObjectKinds.h"

#include <gtest/gtest.h>

namespace {

std::wstring RecordOf(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> entries) {
    std::wstring record;
    for (const auto& e : entries)
        AppendEntry(record, e.first, e.second);
    return record;
}

} // namespace

TEST(SectionRecord, AppendBuildsPilcrowSeparatedText) {
    std::wstring keys;
    AppendKey(keys, L"A");
    AppendKey(keys, L"B");
    EXPECT_EQ(keys, std::wstring(L"A\u00B6B\u00B6"));
    EXPECT_EQ(RecordOf({{L"A", L"1"}, {L"B", L""}}), std::wstring(L"A=1\u00B6B=\u00B6"));
}

TEST(SectionRecord, GetStringTakesFirstOccurrence) {
    const std::wstring record = RecordOf({{L"OPTION", L"1"}, {L"EMPTY", L""}, {L"OPTION", L"2"}});
    EXPECT_EQ(GetString(record, L"OPTION", L"d"), L"1");
    EXPECT_EQ(GetString(record, L"MISSING", L"d"), L"d");
    EXPECT_EQ(GetString(L"LAST=open end", L"LAST", L""), L"open end");
}

TEST(SectionRecord, KeyThatIsTailOfEarlierKeyFindsTheLongerKey) {
    const std::wstring record = RecordOf({{L"BGCOLOR", L"(1,2,3)"}, {L"COLOR", L"(4,5,6)"}});
    EXPECT_EQ(GetString(record, L"COLOR", L""), L"(1,2,3)");
}

// A value is refused by the key a getter could take from inside it, named as the value has it.
TEST(SectionRecord, KeyInsideValueNamesTheKeyAGetterCouldFindThere) {
    std::wstring keys;
    for (const wchar_t* key : {L"TEXT", L"COLOR", L"BKCOLOR", L"FONT"})
        AppendKey(keys, key);
    const struct {
        const wchar_t* value;
        const wchar_t* key;
    } cases[] = {
        {L"Use FONT=(1,2) here", L"FONT"},
        {L"a BKCOLOR=(1,2,3)", L"BKCOLOR"}, // not COLOR, which ends at the same "="
        {L"COLOR=x then FONT=y", L"COLOR"},
        {L"TEXT=", L"TEXT"},
        {L"font=(1,2) or FONT = x", L""}, // letter case and a blank: no getter finds them
        {L"a = b", L""},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyInsideValue(c.value, keys), c.key) << ToUtf8(c.value);
}

// A page's section record lists the keys the file lacks with an empty value: every getter gives
// its default for them, as for a key the record does not hold.
TEST(SectionRecord, EmptyOrMissingValuesGiveTheDefault) {
    const std::wstring record = RecordOf({{L"EMPTY", L""}, {L"FRAMETYPE", L"NULL"}});
    for (const wchar_t* key : {L"EMPTY", L"MISSING"}) {
        EXPECT_EQ(GetString(record, key, L"FRAME3D"), L"FRAME3D") << ToUtf8(key);
        EXPECT_EQ(GetInt(record, key, 7), 7) << ToUtf8(key);
        EXPECT_EQ(GetBool(record, key, 1), 1) << ToUtf8(key);
        EXPECT_EQ(GetColor(record, key, 0x123456u), 0x123456u) << ToUtf8(key);
        EXPECT_EQ(GetRect(record, key, {0, 0, 100, 100}), (Rect{0, 0, 100, 100})) << ToUtf8(key);
    }
    // The first occurrence still decides: an empty one hides a later value of the key, and one
    // of a longer key that ends in the key is not reached.
    EXPECT_EQ(GetString(record + L"EMPTY=late\u00B6", L"EMPTY", L"d"), L"d");
    EXPECT_EQ(GetString(RecordOf({{L"TYPE", L""}, {L"FRAMETYPE", L"NULL"}}), L"TYPE", L"WINDOWS"),
              L"WINDOWS");
}

TEST(SectionRecord, KeysThePageFileLacksReadAsTheirDefaults) {
    CProfile profile;
    ASSERT_TRUE(profile.OpenText(L"[BUTTON-000]\r\nTYPE=COLOR\r\n"));
    const std::wstring record =
        profile.ReadSection(L"BUTTON-000", KindRow(ObjectKind::Button).keyList);
    EXPECT_EQ(GetString(record, L"TYPE", L"WINDOWS"), L"COLOR");
    EXPECT_EQ(GetString(record, L"FRAMETYPE", L"FRAME3D"), L"FRAME3D");
    EXPECT_EQ(GetRect(record, L"POSITION", {0, 0, 100, 100}), (Rect{0, 0, 100, 100}));
}

TEST(SectionRecord, GetIntAndGetBoolConvertLikeTheCLibrary) {
    struct Case {
        const wchar_t* value;
        int32_t asInt;
        int asBool;
    } cases[] = {{L"12", 12, 1},  {L"  -3", -3, 1}, {L"0", 0, 0},
                 {L"TRUE", 0, 0}, {L"5px", 5, 1},   {L"+0", 0, 0},
                 {L" ", 0, 0},    {L"x1", 0, 0},    {L"99999999999", 2147483647, 1}};
    for (const auto& c : cases) {
        const std::wstring record = RecordOf({{L"K", c.value}});
        EXPECT_EQ(GetInt(record, L"K", 42), c.asInt) << "value: " << ToUtf8(c.value);
        EXPECT_EQ(GetBool(record, L"K", 1), c.asBool) << "value: " << ToUtf8(c.value);
    }
}

TEST(SectionRecord, GetRectCases) {
    const Rect fallback{100, 200, 300, 400};
    struct Case {
        const wchar_t* value;
        Rect expected;
    } cases[] = {
        {L"(1,2,3,4)", {1, 2, 3, 4}},
        {L"(10,10,-1,-1)", {10, 10, 30, 30}},
        {L"(-5,-5,-1,-1)", {0, 0, 20, 20}},
        {L"(-5,-5,10,10)", {0, 0, 10, 10}},
        {L"(10,10,5,5)", fallback},
        {L"(10,20,30,40", fallback}, // bottom missing reads 0
        {L"(10,20,30)    ", fallback},
        {L"( 1, 2, 3, 4 )", {1, 2, 3, 4}},
        {L"(1,2,3,4,5,6)", {1, 2, 3, 4}},
        {L"(a,b,c,d)", fallback},
        {L"(1,2,3,4", {0, 0, 0, 0}}, // 8 characters
        {L"", fallback},             // no value at all
        {L"garbage!", {0, 0, 0, 0}},
        {L"(2147483647,0,-1,5)", fallback}, // left + 20 wraps, so the rectangle is empty
    };
    for (const auto& c : cases) {
        const Rect r = GetRect(RecordOf({{L"RECT", c.value}}), L"RECT", fallback);
        EXPECT_EQ(r, c.expected) << "value: " << ToUtf8(c.value) << " -> " << r.left << "," << r.top
                                 << "," << r.right << "," << r.bottom;
    }
    EXPECT_EQ(GetRect(L"", L"RECT", fallback), fallback) << "a missing key";
}

TEST(SectionRecord, GetColorCases) {
    const Color fallback = 0xABCDEF;
    struct Case {
        const wchar_t* value;
        Color expected;
    } cases[] = {
        {L"(255,128,0)", MakeColor(255, 128, 0)},
        {L"(256,0,0)", 0},
        {L"(0,0)", fallback},             // shorter than 7 characters
        {L"(1,2,3)", MakeColor(1, 2, 3)}, // exactly 7
        {L"(-1,0,0)", MakeColor(255, 0, 0)},
        {L"(10,20,30", MakeColor(10, 20, 0)},
        {L"(10,20)xx", MakeColor(10, 20, 0)},
        {L"(x,y,z)", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetColor(RecordOf({{L"COLOR", c.value}}), L"COLOR", fallback), c.expected)
            << "value: " << ToUtf8(c.value);
    }
}

TEST(SectionRecordWrite, WrittenValuesReadBack) {
    std::wstring record;
    AppendEntry(record, L"POSITION", RectValue({-5, 10, 300, 40}));
    AppendEntry(record, L"COLOR", ColorValue(MakeColor(255, 128, 0)));
    EXPECT_EQ(GetString(record, L"POSITION", L""), L"(-5,10,300,40)");
    EXPECT_EQ(GetRect(record, L"POSITION", {}), (Rect{0, 10, 300, 40})) << "left < 0 reads as 0";
    EXPECT_EQ(GetColor(record, L"COLOR", 0), MakeColor(255, 128, 0));
}
