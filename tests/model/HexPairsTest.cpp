// Values of a page whose header sets "PW": written as hexadecimal pairs, read back as the menu
// and the designer read them.
#include "model/HexPairs.h"
#include "MemoryFileSystem.h"
#include "base/PortableProfileStore.h"
#include "base/Text.h"
#include "model/CProfile.h"
#include "model/KeyFileDocument.h"

#include <gtest/gtest.h>

TEST(HexPairs, EncodeWritesUpperCasePairsOfLatin1Only) {
    struct Case {
        std::wstring value;
        bool encodable;
        const wchar_t* encoded;
    } cases[] = {{L"Ab", true, L"4162"},
                 {L"", true, L""},
                 {L"\u00FF\u0001", true, L"FF01"},
                 {L"x\u0100", false, nullptr},
                 {L"\u20AC", false, nullptr}};
    for (const auto& c : cases) {
        std::wstring encoded = L"left over";
        EXPECT_EQ(EncodeHexPairs(c.value, encoded), c.encodable) << ToUtf8(c.value);
        if (c.encodable) {
            EXPECT_EQ(encoded, c.encoded) << ToUtf8(c.value);
        }
    }
}

TEST(HexPairs, EveryLatin1CharacterComesBack) {
    std::wstring all;
    for (wchar_t c = 0; c <= 0xFF; ++c)
        all.push_back(c);
    std::wstring encoded;
    ASSERT_TRUE(EncodeHexPairs(all, encoded));
    EXPECT_EQ(DecodeHexPairs(encoded), all);
}

// An odd last digit is paired with the end of the text, as the menu reads it; the designer, the
// checker and the medium read it the same way.
TEST(HexPairs, OddLastDigitIsPairedWithTheEnd) {
    EXPECT_EQ(DecodeHexPairs(L"414"), std::wstring(L"A\x10"));
    EXPECT_EQ(DecodeHexPairs(L"0"), std::wstring(1, wchar_t(0xFFD0)));
    EXPECT_EQ(DecodeHexPairs(L""), L"");
}

TEST(HexPairs, HeaderSwitchReadsAsANumber) {
    struct Case {
        const wchar_t* header;
        bool on;
    } cases[] = {{L"PW=1", true},    {L"PW=-2", true}, {L"pw= 3x", true}, {L"PW=0", false},
                 {L"PW=abc", false}, {L"PW=", false},  {L"", false}};
    for (const auto& c : cases) {
        CKeyFileDocument page;
        page.Parse(EncodeUtf16LeWithBom(std::wstring(L"[APPLICATION]\r\n") + c.header +
                                        L"\r\n[WINDOW]\r\nPW=1\r\n"));
        EXPECT_EQ(StoresHexPairs(page), c.on) << ToUtf8(c.header);
    }
}

// What the designer and the medium write on such a page is what the menu reads back, through
// its profile reader from the disk file and from the archive's text: every value in pairs, the
// header's LANGUAGE too, only the switch itself as written.
TEST(HexPairs, PageValuesAreWrittenAndReadAsTheMenuReadsThem) {
    MemoryFileSystem files;
    PortableProfileStore profiles;
    ScopedPlatform platform({&files, &profiles, nullptr, nullptr, nullptr});
    CKeyFileDocument page;
    page.Parse(EncodeUtf16LeWithBom(L"[APPLICATION]\r\nPW=1\r\n[WINDOW]\r\nTITLE=4C6F636B\r\n"));
    EXPECT_EQ(PageValue(page, L"WINDOW", L"TITLE"), L"Lock");
    EXPECT_EQ(PageValue(page, L"application", L"pw"), L"1");
    const struct {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* value;
        const wchar_t* stored;
    } values[] = {
        {L"WINDOW", L"TITLE", L"\"Locked\" ", L"224C6F636B65642220"},
        {L"APPLICATION", L"LANGUAGE", L"GERMAN", L"4745524D414E"},
        {L"ACCESS", L"PASSWORD_EN", L"1", L"31"},
    };
    for (const auto& v : values) {
        ASSERT_TRUE(SetPageValue(page, v.section, v.key, v.value)) << ToUtf8(v.value);
        EXPECT_EQ(page.Get(v.section, v.key), v.stored) << ToUtf8(v.value);
        EXPECT_EQ(StoredPageLength(page, v.section, v.key, v.value), std::wstring(v.stored).size());
    }
    std::wstring stored;
    EXPECT_FALSE(StoredPageValue(page, L"WINDOW", L"TITLE", L"\u20AC", stored));
    EXPECT_FALSE(SetPageValue(page, L"WINDOW", L"TITLE", L"\u20AC"));

    files.AddFile(L"C:\\p.menu", page.Serialize());
    CProfile disk, archive;
    ASSERT_TRUE(disk.OpenFile(L"C:\\p.menu"));
    ASSERT_TRUE(archive.OpenText(page.ProfileText()));
    for (const CProfile* reader : {&disk, &archive}) {
        EXPECT_TRUE(reader->IsHexEncoded());
        for (const auto& v : values)
            EXPECT_EQ(reader->ReadString(v.section, v.key, L""), v.value) << ToUtf8(v.value);
    }
}
