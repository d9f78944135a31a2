#include "base/PortableProfileStore.h"

#include "MemoryFileSystem.h"
#include "base/Text.h"

#include <gtest/gtest.h>

namespace {

const wchar_t kPath[] = L"D:\\Menu\\START.MENU";

class PortableProfileStoreTest : public ::testing::Test {
protected:
    MemoryFileSystem fs;
    PortableProfileStore store;
    ScopedPlatform platform{{&fs, &store, nullptr, nullptr}};

    std::wstring Read(const std::wstring& section, const std::wstring& key) {
        return store.ReadString(kPath, section, key, L"<d>");
    }
};

} // namespace

TEST_F(PortableProfileStoreTest, FollowsThePrivateProfileRules) {
    fs.AddTextFile(kPath, "ORPHAN=0\r\n"
                          "[Window]\r\n"
                          "Title=first\r\n"
                          "  SPACED \t=\t  two words  \r\n"
                          "TITLE=second\r\n"
                          "EMPTY=\r\n"
                          "NOEQUALS\r\n"
                          "DQ=\" padded \"\r\n"
                          "SQ='single'\r\n"
                          "MIXED=\"mixed'\r\n"
                          "ONE=\"\r\n"
                          "EQ=a=b\r\n"
                          "[WINDOW]\r\n"
                          "LATER=1\r\n"
                          "  [ Other ]  junk\r\n"
                          "K=v\r\n");
    struct Case {
        const wchar_t *section, *key, *expected;
    } cases[] = {
        {L"WINDOW", L"TITLE", L"first"},
        {L"window", L"title", L"first"},
        {L"WINDOW", L"SPACED", L"two words"},
        {L"WINDOW", L" SPACED ", L"two words"},
        {L"WINDOW", L"EMPTY", L""},
        {L"WINDOW", L"NOEQUALS", L"<d>"},
        {L"WINDOW", L"DQ", L" padded "},
        {L"WINDOW", L"SQ", L"single"},
        {L"WINDOW", L"MIXED", L"\"mixed'"},
        {L"WINDOW", L"ONE", L"\""},
        {L"WINDOW", L"EQ", L"a=b"},
        {L"WINDOW", L"LATER", L"<d>"}, // the first section of a name counts
        {L"Other", L"K", L"v"},
        {L" other ", L"K", L"v"},
        {L"", L"ORPHAN", L"<d>"},
        {L"WINDOW", L"", L"<d>"},
        {L"MISSING", L"TITLE", L"<d>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.section, c.key), c.expected) << ToUtf8(c.section) << "/" << ToUtf8(c.key);
    // The default loses trailing blanks.
    EXPECT_EQ(store.ReadString(kPath, L"X", L"Y", L" d  "), L" d");
}

TEST_F(PortableProfileStoreTest, LongValuesAreCutToTheBuffer) {
    std::string longValue(5000, 'x');
    fs.AddTextFile(kPath, "[A]\r\nLONG=" + longValue + "\r\nFITS=" +
                              std::string(PortableProfileStore::kBufferSize - 1, 'y') + "\r\n");
    EXPECT_EQ(Read(L"A", L"LONG"), std::wstring(PortableProfileStore::kBufferSize - 1, L'x'));
    EXPECT_EQ(Read(L"A", L"FITS").size(), PortableProfileStore::kBufferSize - 1);
}

TEST_F(PortableProfileStoreTest, EncodingByByteOrderMark) {
    fs.AddUtf16File(kPath, L"[A]\r\nK=\u20AC \u00E9 \u0416\r\n");
    EXPECT_EQ(Read(L"A", L"K"), L"\u20AC \u00E9 \u0416");

    // Without a mark the bytes are the ANSI code page (Windows-1252 here).
    fs.AddTextFile(L"D:\\ansi.menu", "[A]\r\nK=\x80 \xE9\r\n");
    EXPECT_EQ(store.ReadString(L"D:\\ansi.menu", L"A", L"K", L""), L"\u20AC \u00E9");
}

TEST_F(PortableProfileStoreTest, LineEndsAndEmptyFiles) {
    fs.AddTextFile(kPath, "[A]\nK=lf\n[B]\r\nK=crlf\r[C]\rK=cr\rL=last");
    EXPECT_EQ(Read(L"A", L"K"), L"lf");
    EXPECT_EQ(Read(L"B", L"K"), L"crlf");
    EXPECT_EQ(Read(L"C", L"K"), L"cr") << "a CR alone ends a line";
    EXPECT_EQ(Read(L"C", L"L"), L"last");

    fs.AddTextFile(L"D:\\empty.menu", "");
    EXPECT_EQ(store.ReadString(L"D:\\empty.menu", L"A", L"K", L"d"), L"d");
    EXPECT_EQ(store.ReadString(L"D:\\missing.menu", L"A", L"K", L"d"), L"d");
    EXPECT_EQ(store.ReadInt(L"D:\\missing.menu", L"A", L"K", 5), 5);
}

TEST_F(PortableProfileStoreTest, ReadIntCases) {
    fs.AddTextFile(kPath, "[A]\r\nN=42\r\nNEG=-7\r\nPLUS= +3 \r\nTAIL=102abc\r\n"
                          "WORD=abc\r\nEMPTY=\r\nHEX=0x10\r\n");
    struct Case {
        const wchar_t* key;
        int expected;
    } cases[] = {{L"N", 42},   {L"NEG", -7},  {L"PLUS", 3},    {L"TAIL", 102},
                 {L"WORD", 0}, {L"EMPTY", 9}, {L"MISSING", 9}, {L"HEX", 16}};
    for (const auto& c : cases)
        EXPECT_EQ(store.ReadInt(kPath, L"A", c.key, 9), c.expected) << ToUtf8(c.key);
}

TEST_F(PortableProfileStoreTest, KeepsOneFileAndReadsAnotherPathAgain) {
    fs.AddTextFile(kPath, "[A]\r\nK=1\r\n");
    fs.AddTextFile(L"D:\\other.menu", "[A]\r\nK=2\r\n");
    EXPECT_EQ(Read(L"A", L"K"), L"1");
    EXPECT_EQ(store.ReadString(L"D:\\other.menu", L"A", L"K", L""), L"2");
    EXPECT_EQ(Read(L"A", L"K"), L"1");

    // The parsed file is kept for the same path until it is forgotten.
    fs.AddTextFile(kPath, "[A]\r\nK=3\r\n");
    EXPECT_EQ(Read(L"A", L"K"), L"1");
    store.Forget();
    EXPECT_EQ(Read(L"A", L"K"), L"3");
}
