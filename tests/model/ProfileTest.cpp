#include "model/CProfile.h"

#include "MemoryFileSystem.h"
#include "base/PortableProfileStore.h"
#include "model/SectionRecord.h"
#include "base/Text.h"

#include <gtest/gtest.h>

namespace {

class ProfileTest : public ::testing::Test {
protected:
    MemoryFileSystem fs;
    PortableProfileStore store;
    ScopedPlatform platform{{&fs, &store, nullptr, nullptr}};

    // The same project text opened once from disk and once as an archive text.
    void OpenBoth(const std::wstring& text, CProfile& disk, CProfile& archive) {
        fs.AddUtf16File(L"D:\\Menu\\START.MENU", text);
        store.Forget();
        ASSERT_TRUE(disk.OpenFile(L"D:\\Menu\\START.MENU"));
        ASSERT_TRUE(archive.OpenText(text));
    }
};

} // namespace

TEST_F(ProfileTest, OpenFileNeedsAnExistingPath) {
    CProfile p;
    EXPECT_FALSE(p.OpenFile(L"D:\\Menu\\START.MENU"));
    EXPECT_FALSE(p.IsOpen());
    EXPECT_EQ(p.FilePath(), L"");
    EXPECT_EQ(p.ReadString(L"WINDOW", L"RECT", L"d"), L"d");

    fs.AddTextFile(L"D:\\Menu\\START.MENU", "");
    EXPECT_TRUE(p.OpenFile(L"D:\\Menu\\START.MENU"));
    EXPECT_FALSE(p.IsFromText());
    EXPECT_EQ(p.FilePath(), L"D:\\Menu\\START.MENU");
    EXPECT_EQ(p.ReadString(L"WINDOW", L"RECT", L"d"), L"d");
    // A folder opens as well; its reads give the defaults.
    EXPECT_TRUE(p.OpenFile(L"D:\\Menu"));
    EXPECT_EQ(p.ReadString(L"WINDOW", L"RECT", L"d"), L"d");
}

TEST_F(ProfileTest, OpenTextNeedsText) {
    CProfile p;
    EXPECT_FALSE(p.OpenText(L""));
    EXPECT_FALSE(p.IsOpen());
    EXPECT_TRUE(p.OpenText(L"[WINDOW]\r\nRECT=(0,0,10,10)"));
    EXPECT_TRUE(p.IsFromText());
    EXPECT_EQ(p.FilePath(), L"");
    EXPECT_EQ(p.ReadString(L"WINDOW", L"RECT", L""), L"(0,0,10,10)");
}

TEST_F(ProfileTest, ArchiveTextIsReadStrictly) {
    CProfile p;
    ASSERT_TRUE(p.OpenText(L"ENCODING=UNICODE\r\n"
                           L"[WINDOW]\r\n"
                           L"TITLE=Main\r\n"
                           L"EMPTY=\r\n"
                           L" INDENTED=1\r\n"
                           L"SPACED = 2\r\n"
                           L"QUOTED=\"q\" \r\n"
                           L"[BUTTON-001]\r\n"
                           L"TITLE=Button\r\n"
                           L"[WINDOW]\r\n"
                           L"LATER=3\r\n"));
    struct Case {
        const wchar_t *section, *key, *expected;
    } cases[] = {
        {L"WINDOW", L"TITLE", L"Main"}, {L"BUTTON-001", L"TITLE", L"Button"},
        {L"WINDOW", L"EMPTY", L"<d>"},  {L"WINDOW", L"INDENTED", L"<d>"},
        {L"WINDOW", L"SPACED", L"<d>"}, {L"WINDOW", L"QUOTED", L"\"q\" "},
        {L"WINDOW", L"LATER", L"<d>"}, // only the first section of a name is read
        {L"window", L"TITLE", L"<d>"},  {L"WINDOW", L"title", L"<d>"},
        {L"MISSING", L"TITLE", L"<d>"}, {L"", L"ENCODING", L"<d>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p.ReadString(c.section, c.key, L"<d>"), c.expected)
            << ToUtf8(c.section) << "/" << ToUtf8(c.key);
}

TEST_F(ProfileTest, ArchiveTextWithBareLineFeeds) {
    CProfile p;
    ASSERT_TRUE(p.OpenText(L"[A]\nK=1\nL=2\n[B]\nK=3"));
    EXPECT_EQ(p.ReadString(L"A", L"K", L""), L"1");
    EXPECT_EQ(p.ReadString(L"A", L"L", L""), L"2");
    EXPECT_EQ(p.ReadString(L"B", L"K", L""), L"3");
}

TEST_F(ProfileTest, BlankBeforeEqualsFoundOnlyOnDisk) {
    CProfile disk, archive;
    OpenBoth(L"[WINDOW]\r\nTITLE =  Main page  \r\n", disk, archive);
    EXPECT_EQ(disk.ReadString(L"WINDOW", L"TITLE", L"<d>"), L"Main page");
    EXPECT_EQ(archive.ReadString(L"WINDOW", L"TITLE", L"<d>"), L"<d>");
}

TEST_F(ProfileTest, HexEncodedValues) {
    const std::wstring text = L"[APPLICATION]\r\nPW=1\r\n[WINDOW]\r\nTITLE=414243\r\nODD=414\r\n";
    CProfile disk, archive;
    OpenBoth(text, disk, archive);
    for (CProfile* p : {&disk, &archive}) {
        EXPECT_TRUE(p->IsHexEncoded());
        EXPECT_EQ(p->ReadString(L"WINDOW", L"TITLE", L""), L"ABC");
        // The odd last digit pairs with the end of the text: 16 * 4 - 48.
        EXPECT_EQ(p->ReadString(L"WINDOW", L"ODD", L""), std::wstring(L"A\x10"));
        EXPECT_EQ(p->ReadString(L"WINDOW", L"MISSING", L""), L"");
    }
}

TEST_F(ProfileTest, HexDecodingOfMalformedValuesStaysIn16Bits) {
    CProfile p;
    ASSERT_TRUE(p.OpenText(L"[APPLICATION]\r\nPW=-2\r\n[W]\r\nA=zz\r\nB=0\r\nC=\uFFFF\uFFFF\r\n"));
    EXPECT_EQ(p.ReadString(L"W", L"A", L""), std::wstring(1, wchar_t(16 * 67 + 67)));
    EXPECT_EQ(p.ReadString(L"W", L"B", L""), std::wstring(1, wchar_t(0xFFD0)));
    const std::wstring c = p.ReadString(L"W", L"C", L"");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_LE(static_cast<uint32_t>(c[0]), 0xFFFFu);
}

TEST_F(ProfileTest, HeaderDecidesHexAndIsReadAgainOnEveryOpen) {
    CProfile p;
    ASSERT_TRUE(p.OpenText(L"[APPLICATION]\r\nPW=1\r\n"));
    EXPECT_TRUE(p.IsHexEncoded());
    ASSERT_TRUE(p.OpenText(L"[APPLICATION]\r\nPW=0\r\n[W]\r\nA=41\r\n"));
    EXPECT_FALSE(p.IsHexEncoded());
    EXPECT_EQ(p.ReadString(L"W", L"A", L""), L"41");
    ASSERT_TRUE(p.OpenText(L"[APPLICATION]\r\nPW=abc\r\n"));
    EXPECT_FALSE(p.IsHexEncoded());

    fs.AddTextFile(L"D:\\NoHeader.menu", "[WINDOW]\r\nA=41\r\n");
    ASSERT_TRUE(p.OpenText(L"[APPLICATION]\r\nPW=1\r\n"));
    ASSERT_TRUE(p.OpenFile(L"D:\\NoHeader.menu"));
    EXPECT_FALSE(p.IsHexEncoded());
    EXPECT_EQ(p.ReadString(L"WINDOW", L"A", L""), L"41");
    // A failed open leaves the profile closed.
    EXPECT_FALSE(p.OpenFile(L"D:\\Missing.menu"));
    EXPECT_EQ(p.ReadString(L"WINDOW", L"A", L"d"), L"d");
}

TEST_F(ProfileTest, PathSubstitutionOnlyForFileKeys) {
    CProfile p;
    ASSERT_TRUE(p.OpenText(L"[W]\r\n"
                           L"DOC_FILE=%CURRENTDIR%\\doc\\a.pdf\r\n"
                           L"FILES=%CURRENTDIR%\\x\r\n"
                           L"BGIMAGEFILE=%CURRENTDIR%\\a;%CURRENTDIR%\\b\r\n"
                           L"TITLE=%CURRENTDIR%\r\n"));
    EXPECT_EQ(p.ReadString(L"W", L"DOC_FILE", L""), L"%CURRENTDIR%\\doc\\a.pdf");

    p.SetPathSubstitution(L"D:\\Menu", L"%CURRENTDIR%");
    EXPECT_EQ(p.ReadString(L"W", L"DOC_FILE", L""), L"D:\\Menu\\doc\\a.pdf");
    EXPECT_EQ(p.ReadString(L"W", L"FILES", L""), L"%CURRENTDIR%\\x");
    EXPECT_EQ(p.ReadString(L"W", L"BGIMAGEFILE", L""), L"D:\\Menu\\a;%CURRENTDIR%\\b");
    EXPECT_EQ(p.ReadString(L"W", L"TITLE", L""), L"%CURRENTDIR%");
    // Section records are read through the same path.
    std::wstring keys;
    AppendKey(keys, L"DOC_FILE");
    EXPECT_EQ(GetString(p.ReadSection(L"W", keys), L"DOC_FILE", L""), L"D:\\Menu\\doc\\a.pdf");
}

TEST_F(ProfileTest, ReadSectionListsEveryRequestedKey) {
    CProfile p;
    ASSERT_TRUE(p.OpenText(L"[B]\r\nTEXT=Hi\r\nRECT=(1,2,3,4)\r\n"));
    std::wstring keys;
    AppendKey(keys, L"RECT");
    AppendKey(keys, L"");
    AppendKey(keys, L"COLOR");
    AppendKey(keys, L"TEXT");
    EXPECT_EQ(p.ReadSection(L"B", keys),
              std::wstring(L"RECT=(1,2,3,4)\u00B6COLOR=\u00B6TEXT=Hi\u00B6"));
    EXPECT_EQ(p.ReadSection(L"B", L""), L"");
}

TEST_F(ProfileTest, ReadLinkDropsTheComment) {
    CProfile p;
    ASSERT_TRUE(p.OpenText(L"[A]\r\nLINK=FUNCTION=OPEN\u00A6FILE=x.pdf \t /* opens x */ more\r\n"
                           L"[B]\r\nLINK=FUNCTION=EXIT  \r\n"
                           L"[C]\r\nLINK=/*only a comment\r\n"));
    EXPECT_EQ(p.ReadLink(L"A"), L"FUNCTION=OPEN\u00A6FILE=x.pdf");
    EXPECT_EQ(p.ReadLink(L"B"), L"FUNCTION=EXIT  ");
    EXPECT_EQ(p.ReadLink(L"C"), L"");
    EXPECT_EQ(p.ReadLink(L"D"), L"");
}
