// The key-file document: every byte of a page comes back as it was, edits touch only their lines,
// names match as the menu's reader matches them, and a failed save leaves the old file whole.
#include "model/KeyFileDocument.h"
#include "MemoryFileSystem.h"
#include "base/PortableProfileStore.h"
#include "base/Text.h"
#include "model/CProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::vector<uint8_t> Utf16(const std::wstring& text) {
    return EncodeUtf16LeWithBom(text);
}

CKeyFileDocument Parsed(const std::wstring& text) {
    CKeyFileDocument document;
    document.Parse(Utf16(text));
    return document;
}

std::wstring TextOf(const CKeyFileDocument& document) {
    const std::vector<uint8_t> bytes = document.Serialize();
    return DecodeText(bytes.data(), bytes.size());
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// Every key file of the demo media (pages and the medium's Autorun.inf).
std::vector<std::filesystem::path> DemoKeyFiles() {
    std::vector<std::filesystem::path> files;
    for (const char* medium : {"/demo", "/demo-access"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 UNIT_TEST_EXAMPLES_DIR + std::string(medium))) {
            const std::wstring extension = ToUpper(entry.path().extension().wstring());
            if (entry.is_regular_file() && (extension == L".MENU" || extension == L".INF"))
                files.push_back(entry.path());
        }
    return files;
}

const wchar_t kPage[] = L"ENCODING=UNICODE\r\n"
                        L"[WINDOW]\r\n"
                        L"WIDTH=640\r\n"
                        L"\r\n"
                        L"/* the buttons */\r\n"
                        L"[BUTTON-000]\r\n"
                        L"TYPE=COLOR\r\n"
                        L"Position = (1,2,3,4)   /* keep me */\r\n"
                        L"UNKNOWN=kept\r\n"
                        L"\r\n"
                        L"\r\n"
                        L"[button-001]\r\n"
                        L"TYPE=WINDOWS\r\n";

TEST(KeyFileDocument, EveryDemoFileComesBackByteForByte) {
    const std::vector<std::filesystem::path> files = DemoKeyFiles();
    ASSERT_GE(files.size(), 7u) << "the demo pages were not found";
    for (const auto& path : files) {
        const std::vector<uint8_t> bytes = ReadBytes(path);
        CKeyFileDocument document;
        document.Parse(bytes);
        EXPECT_EQ(document.Serialize(), bytes) << path;
        EXPECT_EQ(document.GetEncoding(), CKeyFileDocument::Encoding::kUtf16Le) << path;

        // A key changed and put back gives the same bytes again, in every section.
        for (const std::wstring& section : document.Sections()) {
            for (const std::wstring& key : document.Keys(section)) {
                if (!document.HasKey(section, key))
                    continue; // a line that is no key ("; a comment")
                const std::wstring value = document.Get(section, key);
                ASSERT_TRUE(document.Set(section, key, L"(1,2,3,4)"));
                ASSERT_TRUE(document.Set(section, key, value));
            }
        }
        EXPECT_EQ(document.Serialize(), bytes) << path;
        const std::vector<KeyFileEdit> edits = document.TakeEdits();
        document.Revert(edits);
        EXPECT_EQ(document.Serialize(), bytes) << path;
    }
}

TEST(KeyFileDocument, OtherEncodingsAndOddLineEndsRoundTrip) {
    const std::vector<std::vector<uint8_t>> cases = {
        {},
        {0xFF},
        {0xFF, 0xFE},
        {0xFF, 0xFE, 'A', 0, '\n', 0, 'B'},            // odd byte count, LF only
        {0xFF, 0xFE, '[', 0, 'A', 0, ']', 0, '\r', 0}, // CR at the very end
        {0xFF, 0xFE, 0x00, 0xD8, '\r', 0, '\n', 0, 0x00, 0xDC, 0x00, 0xDC}, // lone surrogates
        {'[', 'A', ']', '\r', '\n', 'K', '=', 0xE4, '\n'},                  // ANSI
        {0xEF, 0xBB, 0xBF, '[', 'A', ']', '\n', 'K', '=', 'v'},             // UTF-8 mark
        {0xFE, 0xFF, 0, '[', 0, 'A', 0, ']'},                               // big endian
    };
    for (const std::vector<uint8_t>& bytes : cases) {
        CKeyFileDocument document;
        document.Parse(bytes);
        EXPECT_EQ(document.Serialize(), bytes) << bytes.size();
    }
    // A file without UTF-16 mark is read as the menu reads it and written as UTF-16 once changed.
    CKeyFileDocument ansi;
    ansi.Parse(cases[6]);
    EXPECT_EQ(ansi.Get(L"A", L"K"), std::wstring(1, wchar_t(0xE4)));
    ASSERT_TRUE(ansi.Set(L"A", L"K", L"x"));
    EXPECT_EQ(ansi.Serialize(), Utf16(L"[A]\r\nK=x\r\n"));
}

TEST(KeyFileDocument, NamesMatchAsTheMenuReadsThem) {
    const CKeyFileDocument document =
        Parsed(std::wstring(kPage) + L"[BUTTON-000]\r\nTEXT=second section\r\n"
                                     L"[QUOTES]\r\nA=\"  x \"\r\nB='y'\r\nC\r\nC=hidden\r\n"
                                     L"D=\r\n[]\r\nE=1\r\n[A]B]\r\nE=2\r\n[A]\r\nF=3\r\n");
    EXPECT_EQ(document.Get(L"button-000", L"POSITION"), L"(1,2,3,4)   /* keep me */");
    EXPECT_EQ(document.Get(L" BUTTON-001 ", L"type"), L"WINDOWS");
    EXPECT_EQ(document.Get(L"BUTTON-000", L"TEXT", L"-"), L"-") << "only the first section counts";
    EXPECT_EQ(document.Get(L"QUOTES", L"A"), L"  x ");
    EXPECT_EQ(document.Get(L"QUOTES", L"B"), L"y");
    EXPECT_EQ(document.Get(L"QUOTES", L"C", L"-"), L"-") << "a key without = hides later ones";
    EXPECT_EQ(document.Get(L"QUOTES", L"D", L"-"), L"");
    EXPECT_EQ(document.Get(L"WINDOW", L"ENCODING", L"-"), L"-");
    EXPECT_EQ(document.Keys(L"BUTTON-000"),
              (std::vector<std::wstring>{L"TYPE", L"Position", L"UNKNOWN"}));
    EXPECT_EQ(document.Sections(),
              (std::vector<std::wstring>{L"WINDOW", L"BUTTON-000", L"button-001", L"BUTTON-000",
                                         L"QUOTES", L"", L"A]B", L"A"}));

    // The text for CProfile's strict reader answers as the lenient disk reader does (asked with
    // an empty default, as every reader of a page asks).
    MemoryFileSystem files;
    PortableProfileStore store;
    files.AddFile(L"C:\\p.menu", document.Serialize());
    ScopedPlatform platform({&files, &store, nullptr, nullptr, nullptr});
    CProfile strict, disk;
    ASSERT_TRUE(strict.OpenText(document.ProfileText()));
    ASSERT_TRUE(disk.OpenFile(L"C:\\p.menu"));
    for (const wchar_t* section :
         {L"WINDOW", L"BUTTON-000", L"BUTTON-001", L"QUOTES", L"NONE", L"A", L""})
        for (const wchar_t* key : {L"WIDTH", L"TYPE", L"POSITION", L"UNKNOWN", L"TEXT", L"A", L"B",
                                   L"C", L"D", L"E", L"F", L"ENCODING"})
            EXPECT_EQ(strict.ReadString(section, key, L""), disk.ReadString(section, key, L""))
                << section << L" " << key;
}

// A changed line is written as the disk and the archive readers both read it: the key at the
// start, no blanks around "=" or after the value; a trailing comment stays.
TEST(KeyFileDocument, SetWritesTheLineAsBothReadersReadIt) {
    struct Case {
        const wchar_t* line;
        const wchar_t* value;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"POSITION=(1,2,3,4)", L"(5,6,7,8)", L"POSITION=(5,6,7,8)"},
        {L"Position = (1,2,3,4)   /* keep me */", L"(5,6,7,8)",
         L"Position=(5,6,7,8)   /* keep me */"},
        {L"LINK= /* only a comment */", L"x", L"LINK=x /* only a comment */"},
        {L"LINK=a /* old */", L"b /* new */", L"LINK=b /* new */"},
        {L"TEXT=a  ", L"b", L"TEXT=b"},
        {L"TEXT=\"My Menu\"", L"My Menu", L"TEXT=My Menu"},
        {L"TEXT", L"b", L"TEXT=b"},
        {L"TEXT=a", L"", L"TEXT="},
    };
    for (const Case& c : cases) {
        CKeyFileDocument document = Parsed(L"[S]\r\n" + std::wstring(c.line) + L"\r\n[T]\r\n");
        const std::wstring line = c.line;
        const std::wstring key = line.substr(0, line.find_first_of(L" ="));
        ASSERT_TRUE(document.Set(L"s", key, c.value)) << c.line;
        EXPECT_EQ(TextOf(document), L"[S]\r\n" + std::wstring(c.expected) + L"\r\n[T]\r\n")
            << c.line;
        EXPECT_EQ(document.Get(L"S", key).substr(0, std::wstring(c.value).size()), c.value)
            << c.line;
    }
}

// The disk reader takes blanks and a pair of quotes off a value, the archive reader keeps them:
// no form of such a value reads alike in both, so it is refused.
TEST(KeyFileDocument, RefusesValuesTheTwoReadersReadDifferently) {
    const wchar_t* const refused[] = {L" padded", L"padded\t", L"\"My Menu\"", L"'x'", L"\"\""};
    const wchar_t* const taken[] = {L"My \"quoted\" Menu", L"\"open", L"'mixed\"", L"\"", L"a b"};
    for (const wchar_t* value : refused) {
        CKeyFileDocument document = Parsed(L"[S]\r\nTEXT=a\r\n");
        EXPECT_FALSE(ValueReadsAlike(value)) << value;
        EXPECT_FALSE(document.Set(L"S", L"TEXT", value)) << value;
        EXPECT_FALSE(document.Set(L"S", L"NEW", value)) << value;
        EXPECT_EQ(TextOf(document), L"[S]\r\nTEXT=a\r\n") << value;
    }
    for (const wchar_t* value : taken) {
        CKeyFileDocument document = Parsed(L"[S]\r\nTEXT=a\r\n");
        EXPECT_TRUE(document.Set(L"S", L"TEXT", value)) << value;
        CProfile archive;
        ASSERT_TRUE(archive.OpenText(TextOf(document)));
        EXPECT_EQ(archive.ReadString(L"S", L"TEXT", L""), document.Get(L"S", L"TEXT")) << value;
    }
}

TEST(KeyFileDocument, NewKeysSectionsAndRemovals) {
    CKeyFileDocument document = Parsed(kPage);
    ASSERT_TRUE(document.Set(L"BUTTON-000", L"TEXT", L"new"));
    ASSERT_TRUE(document.Set(L"PAGE", L"A", L"1"));
    ASSERT_TRUE(document.RemoveKey(L"button-000", L"UNKNOWN"));
    EXPECT_EQ(TextOf(document), L"ENCODING=UNICODE\r\n"
                                L"[WINDOW]\r\n"
                                L"WIDTH=640\r\n"
                                L"\r\n"
                                L"/* the buttons */\r\n"
                                L"[BUTTON-000]\r\n"
                                L"TYPE=COLOR\r\n"
                                L"Position = (1,2,3,4)   /* keep me */\r\n"
                                L"TEXT=new\r\n"
                                L"\r\n"
                                L"\r\n"
                                L"[button-001]\r\n"
                                L"TYPE=WINDOWS\r\n"
                                L"[PAGE]\r\n"
                                L"A=1\r\n");
    ASSERT_TRUE(document.RemoveSection(L"BUTTON-000"));
    ASSERT_TRUE(document.RemoveSection(L"page"));
    EXPECT_FALSE(document.RemoveSection(L"PAGE"));
    EXPECT_FALSE(document.RemoveKey(L"WINDOW", L"HEIGHT"));
    EXPECT_EQ(TextOf(document), L"ENCODING=UNICODE\r\n"
                                L"[WINDOW]\r\n"
                                L"WIDTH=640\r\n"
                                L"\r\n"
                                L"/* the buttons */\r\n"
                                L"[button-001]\r\n"
                                L"TYPE=WINDOWS\r\n");

    // A changed page ends every line with CR LF, whatever ends it had; a last line without an
    // end stays without.
    CKeyFileDocument unix = Parsed(L"[A]\nK=1");
    ASSERT_TRUE(unix.Set(L"A", L"L", L"2"));
    ASSERT_TRUE(unix.AddSection(L"B"));
    EXPECT_FALSE(unix.AddSection(L"b"));
    EXPECT_EQ(TextOf(unix), L"[A]\r\nK=1\r\nL=2\r\n[B]");
    ASSERT_TRUE(unix.RemoveSection(L"B"));
    ASSERT_TRUE(unix.RemoveKey(L"A", L"L"));
    EXPECT_EQ(TextOf(unix), L"[A]\r\nK=1");
}

// A CR alone ends a line, as the private-profile reader ends it: such a page has its sections,
// is given back byte for byte while unchanged, and written with CR LF once changed.
TEST(KeyFileDocument, LineEndsOfEveryKind) {
    struct Case {
        const wchar_t* text;
        const wchar_t* changed; // after a key of [B] is set and a known section added again
    } cases[] = {
        {L"[A]\rK=1\r[B]\rK=2\r", L"[A]\r\nK=1\r\n[B]\r\nK=3\r\n"},
        {L"[A]\nK=1\n[B]\nK=2\n", L"[A]\r\nK=1\r\n[B]\r\nK=3\r\n"},
        {L"[A]\r\nK=1\n[B]\rK=2", L"[A]\r\nK=1\r\n[B]\r\nK=3"},
        {L"[A]\r\nK=1\r\n[B]\r\nK=2\r\n", L"[A]\r\nK=1\r\n[B]\r\nK=3\r\n"},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = Utf16(c.text);
        CKeyFileDocument document;
        document.Parse(bytes);
        EXPECT_EQ(document.Serialize(), bytes);
        EXPECT_EQ(document.Sections(), (std::vector<std::wstring>{L"A", L"B"}));
        EXPECT_EQ(document.Get(L"B", L"K"), L"2");
        EXPECT_FALSE(document.AddSection(L"B"));
        ASSERT_TRUE(document.Set(L"B", L"K", L"3"));
        EXPECT_EQ(TextOf(document), c.changed);
    }
}

TEST(KeyFileDocument, RefusesWhatWouldBreakTheLines) {
    CKeyFileDocument document = Parsed(kPage);
    const std::vector<uint8_t> before = document.Serialize();
    EXPECT_FALSE(document.Set(L"WINDOW", L"TITLE", L"two\r\nlines"));
    EXPECT_FALSE(document.Set(L"WINDOW", L"A=B", L"x"));
    EXPECT_FALSE(document.Set(L"WINDOW", L"[X]", L"x"));
    EXPECT_FALSE(document.Set(L"WINDOW", L"  ", L"x"));
    EXPECT_FALSE(document.Set(L"A]B", L"K", L"x"));
    EXPECT_FALSE(document.Set(L"", L"K", L"x"));
    EXPECT_FALSE(document.AddSection(L"A\nB"));
    EXPECT_EQ(document.Serialize(), before);
    EXPECT_TRUE(document.TakeEdits().empty());
}

TEST(KeyFileDocument, EditsUndoAndRedoExactly) {
    CKeyFileDocument document = Parsed(kPage);
    const std::vector<uint8_t> start = document.Serialize();
    ASSERT_TRUE(document.Set(L"BUTTON-000", L"POSITION", L"(9,9,19,19)"));
    ASSERT_TRUE(document.RemoveSection(L"BUTTON-001"));
    ASSERT_TRUE(document.Set(L"NEW", L"K", L"v"));
    const std::vector<uint8_t> end = document.Serialize();
    const std::vector<KeyFileEdit> edits = document.TakeEdits();
    ASSERT_EQ(edits.size(), 3u);
    document.Revert(edits);
    EXPECT_EQ(document.Serialize(), start);
    document.Reapply(edits);
    EXPECT_EQ(document.Serialize(), end);
    EXPECT_TRUE(document.TakeEdits().empty()) << "taking back and again is not recorded";
}

TEST(KeyFileDocument, HostileInputNeverBreaksIt) {
    std::vector<std::vector<uint8_t>> inputs;
    inputs.push_back({});
    inputs.push_back({0xFF, 0xFE, '[', 0, ']', 0, '=', 0, '['});
    std::wstring longLine = L"[S]\r\nK=" + std::wstring(1 << 20, L'x') + L"\r\n[";
    inputs.push_back(Utf16(longLine));
    std::vector<uint8_t> noise(4096);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<uint8_t>((i * 7919u) >> 3);
    noise[0] = 0xFF;
    noise[1] = 0xFE;
    inputs.push_back(noise);
    for (const std::vector<uint8_t>& bytes : inputs) {
        CKeyFileDocument document;
        document.Parse(bytes);
        EXPECT_EQ(document.Serialize(), bytes);
        (void)document.ProfileText();
        for (const std::wstring& section : document.Sections())
            (void)document.Get(section, L"K");
        document.Set(L"S", L"K", L"v");
        document.RemoveSection(L"S");
    }
    CKeyFileDocument big;
    big.Parse(inputs[2]);
    EXPECT_EQ(big.Get(L"S", L"K").size(), PortableProfileStore::kBufferSize - 1);
}

TEST(KeyFileDocument, SaveReplacesTheFileOrLeavesItWhole) {
    MemoryFileSystem files;
    ScopedPlatform platform({&files, nullptr, nullptr, nullptr, nullptr});
    const std::vector<uint8_t> old = Utf16(L"[A]\r\nK=old\r\n");
    files.AddFile(L"C:\\Menu\\P.MENU", old);
    CKeyFileDocument document;
    ASSERT_TRUE(document.Load(L"C:\\Menu\\P.MENU"));
    ASSERT_TRUE(document.Set(L"A", L"K", L"new"));

    files.Lock(L"C:\\Menu\\P.MENU");
    EXPECT_EQ(document.Save(L"C:\\Menu\\P.MENU"), FileReplaceResult::kCannotReplace);
    EXPECT_EQ(*files.FileBytes(L"C:\\Menu\\P.MENU"), old);
    std::vector<FolderEntry> entries;
    ASSERT_TRUE(files.ListFolder(L"C:\\Menu", entries));
    EXPECT_EQ(entries.size(), 1u) << "the temporary file is gone again";

    EXPECT_NE(document.Save(L"C:\\Missing\\P.MENU"), FileReplaceResult::kReplaced);
    EXPECT_FALSE(files.Exists(L"C:\\Missing\\P.MENU"));

    // A temporary file left behind by a crash is not overwritten.
    files.AddFile(L"C:\\Free\\P.MENU.~save", {1, 2, 3});
    EXPECT_EQ(document.Save(L"C:\\Free\\P.MENU"), FileReplaceResult::kReplaced);
    EXPECT_EQ(*files.FileBytes(L"C:\\Free\\P.MENU.~save"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(*files.FileBytes(L"C:\\Free\\P.MENU"), Utf16(L"[A]\r\nK=new\r\n"));
}

} // namespace

// For packing: each key's line as both readers read it, where the value has such a form.
TEST(KeyFileDocument, LinesAreWrittenAsBothReadersReadThem) {
    CKeyFileDocument document = Parsed(L"[S]\r\n  Title = \"My Menu\"  \r\nTEXT= a /* c */\r\n"
                                       L"TWICE=\"\"x\"\"\r\nPLAIN=p\r\nBARE\r\n");
    document.WriteLinesAsBothReadersRead();
    EXPECT_EQ(TextOf(document), L"[S]\r\nTitle=My Menu\r\nTEXT=a /* c */\r\n"
                                L"TWICE=\"\"x\"\"\r\nPLAIN=p\r\nBARE\r\n");
    const uint64_t revision = document.Revision();
    document.WriteLinesAsBothReadersRead();
    EXPECT_EQ(document.Revision(), revision) << "nothing left to rewrite";
}
