// Packing a folder and building a single-file menu: each refusal names its outcome with the path,
// name or value involved and writes nothing; what was made reports what it holds.
#include "medium/ArchivePacking.h"
#include "MemoryFileSystem.h"
#include "RecordingProgress.h"
#include "TestPrograms.h"
#include "archive/CArchiveWriter.h"
#include "archive/CFileArchive.h"
#include "archive/PeResources.h"
#include "medium/SingleFileMenu.h"
#include "model/CProfile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

class ArchivePackingTest : public ::testing::Test {
protected:
    MemoryFileSystem files;
    ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};
    RecordingProgress progress;

    void SetUp() override { files.AddFolder(L"C:\\out"); }
};

} // namespace

TEST_F(ArchivePackingTest, RefusalsNameWhatStoppedThem) {
    struct Case {
        const char* what;
        std::function<void(MemoryFileSystem&)> fill;
        std::wstring archive;
        std::wstring password;
        PackOutcome outcome;
        std::wstring path;
        std::wstring name;
        int64_t value;
    };
    const auto one = [](const std::wstring& name) {
        return [name](MemoryFileSystem& fs) { fs.AddFile(L"C:\\in\\" + name, Text("x")); };
    };
    const std::wstring longName = L"sub\\" + std::wstring(236, L'n');
    const Case cases[] = {
        {"long password", one(L"a.txt"), L"C:\\out\\x.dat", std::wstring(31, L'p'),
         PackOutcome::kPasswordTooLong, L"", L"", 31},
        {"no folder", [](MemoryFileSystem&) {}, L"C:\\out\\x.dat", L"", PackOutcome::kNotAFolder,
         L"C:\\in", L"", 0},
        {"archive is a folder", one(L"a.txt"), L"C:\\out", L"", PackOutcome::kArchiveIsFolder,
         L"C:\\out", L"", 0},
        {"bar", one(L"a|b.txt"), L"C:\\out\\x.dat", L"", PackOutcome::kNameWithBar,
         L"C:\\in\\a|b.txt", L"a|b.txt", 0},
        {"not ANSI", one(L"\u4E2D.txt"), L"C:\\out\\x.dat", L"", PackOutcome::kNameNotAnsi,
         L"C:\\in\\\u4E2D.txt", L"\u4E2D.txt", 0},
        {"240 bytes", one(longName), L"C:\\out\\x.dat", L"", PackOutcome::kNameTooLong,
         L"C:\\in\\" + longName, longName, 240},
        {"no folder for the archive", one(L"a.txt"), L"C:\\none\\x.dat", L"",
         PackOutcome::kCannotWrite, L"C:\\none\\x.dat", L"", 0},
    };
    for (const auto& c : cases) {
        files = MemoryFileSystem();
        files.AddFolder(L"C:\\out");
        c.fill(files);
        const PackResult result = PackFolder(L"C:\\in", c.archive, c.password, progress);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.path, c.path) << c.what;
        EXPECT_EQ(result.name, c.name) << c.what;
        EXPECT_EQ(result.value, c.value) << c.what;
        EXPECT_EQ(result.archive, c.archive) << c.what;
        EXPECT_EQ(files.writes, 0) << c.what;
    }
}

TEST_F(ArchivePackingTest, TooManyFilesNameTheFirstOneTooMany) {
    for (int i = 0; i < 1001; ++i)
        files.AddFile(L"C:\\in\\f" + DecimalText(i, 4), {});
    const PackResult result = PackFolder(L"C:\\in", L"C:\\out\\x.dat", L"", progress);
    ASSERT_EQ(result.outcome, PackOutcome::kFolderUnlisted);
    EXPECT_EQ(result.listing.outcome, FolderListOutcome::kTooManyFiles);
    EXPECT_EQ(result.listing.path, L"C:\\in\\f1000");
    EXPECT_EQ(result.listing.limit, 1000u);
    EXPECT_EQ(files.writes, 0);
}

// Progress every 100 files, then the end of the step; the archive left out of itself is said.
TEST_F(ArchivePackingTest, PackedArchiveReportsWhatItHolds) {
    for (int i = 0; i < 250; ++i)
        files.AddFile(L"C:\\in\\f" + DecimalText(i, 3), Text("ab"));
    files.AddFile(L"C:\\in\\MENU.DAT", Text("an older archive"));

    const PackResult result = PackFolder(L"C:\\in", L"C:\\in\\MENU.DAT", L"pw", progress);
    ASSERT_TRUE(result.Packed()) << static_cast<int>(result.outcome);
    EXPECT_EQ(result.files, 250u);
    EXPECT_EQ(result.bytes, 500);
    EXPECT_TRUE(result.withPassword);
    EXPECT_TRUE(result.skippedItself);
    EXPECT_TRUE(result.special.empty());
    EXPECT_EQ(progress.events,
              (std::vector<std::wstring>{L"packing 100/250 200", L"packing 200/250 400", L"done"}));
    CFileArchive archive;
    ASSERT_TRUE(archive.OpenFile(L"C:\\in\\MENU.DAT", L"pw"));
    EXPECT_NE(archive.FindEntry(L"f249"), -1);
    EXPECT_EQ(archive.FindEntry(L"MENU.DAT"), -1);
}

TEST_F(ArchivePackingTest, SingleFileMenuRefusesWhatTheMenuWouldIgnore) {
    const auto archiveOf = [](const std::wstring& name, const std::string& text,
                              const std::wstring& password = L"") {
        CArchiveWriter writer;
        writer.AddEntry(name, Text(text + std::string(300, ' ')));
        return writer.Write(password);
    };
    const std::string page = "x MIRO-KestraneMenu [WINDOW]";
    struct Case {
        const char* what;
        Bytes archive;
        Bytes program;
        std::wstring out;
        EmbedOutcome outcome;
        std::wstring mark;
    };
    const Case cases[] = {
        {"out is the menu", archiveOf(L"START.MENU", page), MinimalProgram(), L"C:\\d\\MENU.EXE",
         EmbedOutcome::kOutIsInput, L""},
        {"too small", Bytes(100, 0), MinimalProgram(), L"C:\\d\\One.exe",
         EmbedOutcome::kArchiveSize, L""},
        {"protected", archiveOf(L"START.MENU", page, L"pw"), MinimalProgram(), L"C:\\d\\One.exe",
         EmbedOutcome::kArchiveProtected, L""},
        {"not an archive", Bytes(400, 'x'), MinimalProgram(), L"C:\\d\\One.exe",
         EmbedOutcome::kArchiveDamaged, L""},
        {"no main page", archiveOf(L"OTHER.MENU", page), MinimalProgram(), L"C:\\d\\One.exe",
         EmbedOutcome::kNoMainPage, L""},
        {"no window mark", archiveOf(L"START.MENU", "x MIRO-KestraneMenu"), MinimalProgram(),
         L"C:\\d\\One.exe", EmbedOutcome::kMainPageLacksMark, L"[WINDOW]"},
        {"not a program", archiveOf(L"START.MENU", page), Text("text"), L"C:\\d\\One.exe",
         EmbedOutcome::kProgramNotUsable, L""},
        {"no folder to write to", archiveOf(L"START.MENU", page), MinimalProgram(),
         L"C:\\none\\One.exe", EmbedOutcome::kCannotWrite, L""},
    };
    for (const auto& c : cases) {
        files = MemoryFileSystem();
        files.AddFile(L"C:\\d\\MENU.DAT", c.archive);
        files.AddFile(L"C:\\d\\Menu.exe", c.program);
        const int writesBefore = files.writes;
        const EmbedResult result =
            BuildSingleFileMenu(L"C:\\d\\Menu.exe", L"C:\\d\\MENU.DAT", c.out);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.mark, c.mark) << c.what;
        EXPECT_EQ(result.out, c.out) << c.what;
        EXPECT_EQ(result.detail.empty(), c.outcome != EmbedOutcome::kProgramNotUsable) << c.what;
        EXPECT_EQ(files.writes, writesBefore) << c.what;
    }

    files.AddFile(L"C:\\d\\MENU.DAT", archiveOf(L"START.MENU", page));
    files.AddFile(L"C:\\d\\Menu.exe", MinimalProgram());
    const EmbedResult made =
        BuildSingleFileMenu(L"C:\\d\\Menu.exe", L"C:\\d\\MENU.DAT", L"C:\\d\\One.exe");
    ASSERT_TRUE(made.Embedded());
    EXPECT_EQ(made.size, static_cast<int64_t>(files.FileBytes(L"C:\\d\\MENU.DAT")->size()));
    Bytes resource;
    ASSERT_TRUE(
        FindResourceData(*files.FileBytes(L"C:\\d\\One.exe"), L"PROJECTFILE", L"FILE_1", resource));
    EXPECT_EQ(resource, *files.FileBytes(L"C:\\d\\MENU.DAT"));
}

// The archive's reader ends a value at the next CR and keeps blanks and quotes: pages are packed
// with CR LF line ends and their lines as both readers read them, so every value reads as it
// does from the loose file. A page that already is so, and every other file, is packed byte for
// byte.
TEST_F(ArchivePackingTest, PagesArePackedWithCrLfLineEnds) {
    const struct {
        const wchar_t* name;
        Bytes bytes;
        bool asItLies;
    } cases[] = {
        {L"LF.MENU",
         EncodeUtf16LeWithBom(L"[WINDOW]\nTITLE=T\n[ACCESS]\nPASSWORD_EN=1\nPASSWORD=c\n"), false},
        {L"cr.menu", Text("[WINDOW]\rTITLE=T\r[ACCESS]\rPASSWORD_EN=1\rPASSWORD=c\r"), false},
        {L"Quoted.MENU",
         EncodeUtf16LeWithBom(
             L"[WINDOW]\r\nTITLE=\"T\"\r\n[ACCESS]\r\n PASSWORD_EN = 1\r\nPASSWORD='c'  \r\n"),
         false},
        {L"CRLF.MENU",
         EncodeUtf16LeWithBom(L"[WINDOW]\r\nTITLE=T\r\n[ACCESS]\r\nPASSWORD_EN=1\r\nPASSWORD=c"),
         true},
        {L"notes.txt", Text("one\ntwo\n"), true},
    };
    for (const auto& c : cases)
        files.AddFile(std::wstring(L"C:\\in\\") + c.name, c.bytes);
    const PackResult result = PackFolder(L"C:\\in", L"C:\\out\\MENU.DAT", L"", progress);
    ASSERT_TRUE(result.Packed()) << static_cast<int>(result.outcome);
    CFileArchive archive;
    ASSERT_TRUE(archive.OpenFile(L"C:\\out\\MENU.DAT", L""));
    for (const auto& c : cases) {
        int32_t size = 0;
        const uint8_t* data = archive.GetEntryData(c.name, size);
        ASSERT_NE(data, nullptr) << ToUtf8(c.name);
        const Bytes packed(data, data + size);
        if (c.asItLies) {
            EXPECT_EQ(packed, c.bytes) << ToUtf8(c.name);
            continue;
        }
        std::wstring text;
        ASSERT_TRUE(archive.GetEntryText(c.name, text));
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == L'\r') {
                EXPECT_EQ(text.substr(i, 2), L"\r\n") << ToUtf8(c.name) << " at " << i;
            }
            if (text[i] == L'\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == L'\r') << ToUtf8(c.name) << " at " << i;
            }
        }
        CProfile page;
        ASSERT_TRUE(page.OpenText(text));
        EXPECT_EQ(page.ReadString(L"WINDOW", L"TITLE", L""), L"T") << ToUtf8(c.name);
        EXPECT_EQ(page.ReadString(L"ACCESS", L"PASSWORD_EN", L""), L"1") << ToUtf8(c.name);
        EXPECT_EQ(page.ReadString(L"ACCESS", L"PASSWORD", L""), L"c") << ToUtf8(c.name);
    }
}
