// The portable private-profile reader against the real GetPrivateProfileStringW/IntW: the same
// project files on disk, read both ways, must give the same values.
#include "ScratchFolder.h"
#include "base/Platform.h"
#include "base/PortableProfileStore.h"
#include "base/Text.h"
#include "win/WinPlatform.h"

#include <gtest/gtest.h>

namespace {

const wchar_t kDefault[] = L"<d>";
const int kIntDefault = -99;

// Lines of a project file as a designer or an editor might leave it.
std::wstring ProjectLines(const std::wstring& lineEnd) {
    const wchar_t* lines[] = {
        L"ENCODING=UNICODE",
        L"ORPHAN=7",
        L"[Window]",
        L"Title=first",
        L"  Spaced \t=\t  two words  ",
        L"TITLE=second",
        L"EMPTY=",
        L"NOEQUALS",
        L"NOEQUALS=later", // the first line of a key counts, and it has no value
        L"DQ=\" padded \"",
        L"SQ='single'",
        L"MIXED=\"mixed'",
        L"EQ=a=b",
        L"DOUBLED=\"\"twice\"\"",
        L"NONASCII=caf\u00E9",
        L"INT= 42 ",
        L"NEG=-17",
        L"TRAIL=12abc",
        L"WORD=abc",
        L"QINT=\"33\"",
        L"[WINDOW]",
        L"LATER=1",
        L"TITLE=third",
        L"  [ Other ]  ",
        L"K=v",
        L"[other]",
        L"K=dup",
        L"[Long]",
    };
    std::wstring text;
    for (const wchar_t* line : lines)
        text += std::wstring(line) + lineEnd;
    text += L"VALUE=" + std::wstring(5000, L'x') + lineEnd;
    return text;
}

struct Lookup {
    const wchar_t* section;
    const wchar_t* key;
    std::wstring text; // ReadString with the default "<d>"
    int number;        // ReadInt with the default -99
};

const std::vector<Lookup>& Lookups() {
    static const std::vector<Lookup> table = {
        {L"WINDOW", L"TITLE", L"first", 0},
        {L"window", L"title", L"first", 0}, // names match without regard to case
        {L"WINDOW", L"SPACED", L"two words", 0},
        {L"WINDOW", L"EMPTY", L"", kIntDefault},
        {L"WINDOW", L"DQ", L" padded ", 0}, // quotes keep the blanks inside
        {L"WINDOW", L"SQ", L"single", 0},
        {L"WINDOW", L"MIXED", L"\"mixed'", 0},
        {L"WINDOW", L"EQ", L"a=b", 0},
        {L"WINDOW", L"NONASCII", L"caf\u00E9", 0},
        {L"WINDOW", L"INT", L"42", 42},
        {L"WINDOW", L"NEG", L"-17", -17},
        {L"WINDOW", L"TRAIL", L"12abc", 12},
        {L"WINDOW", L"WORD", L"abc", 0},
        {L"WINDOW", L"QINT", L"33", 33},
        {L"WINDOW", L"LATER", kDefault, kIntDefault}, // only the first [WINDOW] counts
        {L"WINDOW", L"MISSING", kDefault, kIntDefault},
        {L"OTHER", L"K", L"v", 0},
        {L"MISSING", L"TITLE", kDefault, kIntDefault},
        {L"LONG", L"VALUE", std::wstring(4093, L'x'), 0}, // cut to the 4094-character buffer
        {L"WINDOW", L"NOEQUALS", kDefault, kIntDefault},
        {L"WINDOW", L"DOUBLED", L"\"twice\"", 0}, // one pair of quotes is removed
        // Lines ahead of the first section belong to none of the named sections. (Wine answers
        // them for the section name "", which no reader asks for.)
        {L"WINDOW", L"ORPHAN", kDefault, kIntDefault},
        {L"WINDOW", L"ENCODING", kDefault, kIntDefault},
    };
    return table;
}

class ProfileParityTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallWindowsPlatform();
        ASSERT_FALSE(folder.Path().empty());
    }

    // Every lookup of the table, read through both stores, against the expected values.
    void CheckFile(const std::wstring& path) {
        PortableProfileStore portable;
        IProfileStore& windows = Profiles();
        for (const Lookup& l : Lookups()) {
            const std::string where = ToUtf8(l.section) + "/" + ToUtf8(l.key);
            EXPECT_EQ(windows.ReadString(path, l.section, l.key, kDefault), l.text)
                << "Windows " << where;
            EXPECT_EQ(portable.ReadString(path, l.section, l.key, kDefault), l.text)
                << "portable " << where;
            EXPECT_EQ(windows.ReadInt(path, l.section, l.key, kIntDefault), l.number)
                << "Windows " << where;
            EXPECT_EQ(portable.ReadInt(path, l.section, l.key, kIntDefault), l.number)
                << "portable " << where;
        }
    }

    ScratchFolder folder;
};

} // namespace

TEST_F(ProfileParityTest, Utf16WithByteOrderMark) {
    CheckFile(folder.Write(L"crlf.menu", Utf16File(ProjectLines(L"\r\n"))));
    CheckFile(folder.Write(L"lf.menu", Utf16File(ProjectLines(L"\n"))));
    // A CR alone ends a line too.
    CheckFile(folder.Write(L"cr.menu", Utf16File(ProjectLines(L"\r"))));
}

// The other two marks the platform reads: UTF-16 big endian and UTF-8.
TEST_F(ProfileParityTest, BigEndianAndUtf8WithByteOrderMark) {
    const std::wstring text = ProjectLines(L"\r\n");
    std::string bigEndian = "\xFE\xFF";
    for (wchar_t c : text) {
        bigEndian.push_back(static_cast<char>((c >> 8) & 0xFF));
        bigEndian.push_back(static_cast<char>(c & 0xFF));
    }
    CheckFile(folder.Write(L"be.menu", bigEndian));
    CheckFile(folder.Write(L"utf8.menu", "\xEF\xBB\xBF" + ToUtf8(text)));
}

TEST_F(ProfileParityTest, AnsiCodePage) {
    std::string crlf, lf, cr;
    if (!AnsiFile(ProjectLines(L"\r\n"), crlf) || !AnsiFile(ProjectLines(L"\n"), lf) ||
        !AnsiFile(ProjectLines(L"\r"), cr))
        GTEST_SKIP() << "the ANSI code page has no e acute";
    CheckFile(folder.Write(L"crlf.menu", crlf));
    CheckFile(folder.Write(L"lf.menu", lf));
    CheckFile(folder.Write(L"cr.menu", cr));
}

TEST_F(ProfileParityTest, EmptyAndMissingFilesGiveTheDefaults) {
    PortableProfileStore portable;
    IProfileStore& windows = Profiles();
    const std::wstring paths[] = {folder.Write(L"empty.menu", ""),
                                  folder.Write(L"bom.menu", "\xFF\xFE"),
                                  folder.Path(L"missing.menu")};
    for (const std::wstring& path : paths) {
        for (IProfileStore* store : {&windows, static_cast<IProfileStore*>(&portable)}) {
            EXPECT_EQ(store->ReadString(path, L"WINDOW", L"TITLE", L"d"), L"d") << ToUtf8(path);
            EXPECT_EQ(store->ReadInt(path, L"WINDOW", L"TITLE", 5), 5) << ToUtf8(path);
        }
    }
}

// GetPrivateProfileIntW takes number prefixes and wraps beyond 32 bits.
TEST_F(ProfileParityTest, IntegerPrefixes) {
    const std::wstring path = folder.Write(
        L"int.menu", Utf16File(L"[A]\r\nHEX=0x1F\r\nBIN=0b101\r\nOCT=0o17\r\nBIG=4294967295\r\n"
                               L"NEG=-0x10\r\nUP=0X1F\r\nPLUS=+7\r\nBAD=0xZ\r\n"));
    PortableProfileStore portable;
    for (const wchar_t* key : {L"HEX", L"BIN", L"OCT", L"BIG", L"NEG", L"UP", L"PLUS", L"BAD"})
        EXPECT_EQ(portable.ReadInt(path, L"A", key, 0), Profiles().ReadInt(path, L"A", key, 0))
            << ToUtf8(key);
}

TEST_F(ProfileParityTest, DefaultLosesTrailingBlanks) {
    const std::wstring path = folder.Write(L"a.menu", Utf16File(L"[A]\r\nK=v\r\n"));
    PortableProfileStore portable;
    EXPECT_EQ(Profiles().ReadString(path, L"A", L"X", L" d  "), L" d");
    EXPECT_EQ(portable.ReadString(path, L"A", L"X", L" d  "), L" d");
}
