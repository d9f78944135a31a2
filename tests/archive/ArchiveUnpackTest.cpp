#include "archive/ArchiveUnpack.h"
#include "MemoryFileSystem.h"
#include "archive/CArchiveWriter.h"
#include "archive/CFileArchive.h"
#include "archive/EntryNameRule.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

class ArchiveUnpackTest : public ::testing::Test {
protected:
    MemoryFileSystem files;
    ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};
    CFileArchive archive;

    void Open(const std::vector<std::pair<std::wstring, std::string>>& entries) {
        CArchiveWriter writer;
        for (const auto& [name, text] : entries)
            ASSERT_TRUE(writer.AddEntry(name, Bytes(text))) << writer.Error();
        files.AddFile(L"D:\\media\\MENU.DAT", writer.Write());
        ASSERT_TRUE(archive.OpenFile(L"D:\\media\\MENU.DAT"));
    }
    std::vector<std::wstring> Listing(const std::wstring& folder) {
        std::vector<FolderEntry> entries;
        files.ListFolder(folder, entries);
        std::vector<std::wstring> names;
        for (const FolderEntry& entry : entries)
            names.push_back(entry.name);
        return names;
    }
};

} // namespace

TEST(EntryNameRule, LeavesOutWhatWouldNotLandAsItsOwnFileInTheFolder) {
    const struct {
        const wchar_t* name;
        EntryLeftOut reason;
        const wchar_t* detail; // the device name, the character or the earlier entry
    } cases[] = {
        {L"START.MENU", EntryLeftOut::kNone, L""},
        {L"images/logo.bmp", EntryLeftOut::kNone, L""},
        {L"", EntryLeftOut::kNoFileName, L""},
        {L"docs\\", EntryLeftOut::kNoFileName, L""},
        {L"..\\up.txt", EntryLeftOut::kOutsideFolder, L""},
        {L"a/../../up.txt", EntryLeftOut::kOutsideFolder, L""},
        {L"\\rooted", EntryLeftOut::kOutsideFolder, L""},
        {L"C:drive.txt", EntryLeftOut::kOutsideFolder, L""},
        {L"Aux.log", EntryLeftOut::kDeviceName, L"Aux"},
        {L"dir\\com3 .txt", EntryLeftOut::kDeviceName, L"com3"},
        {L"notes.txt:hidden", EntryLeftOut::kBadCharacter, L":"},
        {L"what?.txt", EntryLeftOut::kBadCharacter, L"?"},
        {L"bell\x07.txt", EntryLeftOut::kBadCharacter, L"\x07"},
        {L"start.menu ", EntryLeftOut::kSameFile, L"START.MENU"},
        {L"IMAGES\\LOGO.BMP.", EntryLeftOut::kSameFile, L"images/logo.bmp"},
        {L"readme", EntryLeftOut::kNone, L""},
        {L"Readme \\more.txt", EntryLeftOut::kUnderFile, L"readme"},
        {L"images.", EntryLeftOut::kOverFolder, L"images/logo.bmp"},
    };
    CEntryNameRule rule;
    for (const auto& c : cases) {
        const EntryVerdict verdict = rule.Admit(c.name);
        EXPECT_EQ(verdict.reason, c.reason) << c.name;
        const std::wstring detail = c.reason == EntryLeftOut::kDeviceName ? verdict.device
                                    : c.reason == EntryLeftOut::kBadCharacter
                                        ? std::wstring(1, verdict.character)
                                        : verdict.earlier;
        EXPECT_EQ(detail, c.detail) << c.name;
    }
}

TEST_F(ArchiveUnpackTest, WritesEveryEntryBelowANewFolderAndListsWhatItLeftOut) {
    Open({{L"START.MENU", "[MENU]"},
          {L"images\\a.bmp", "AAAA"},
          {L"..\\evil", "x"},
          {L"empty.txt", ""},
          {L"CON", "x"}});
    const ArchiveUnpackResult result = UnpackArchive(archive, L"D:\\new\\project\\RESOURCE");
    ASSERT_TRUE(result.Unpacked());
    EXPECT_EQ(result.written, 3);
    EXPECT_EQ(*files.FileBytes(L"D:\\new\\project\\RESOURCE\\images\\a.bmp"), Bytes("AAAA"));
    EXPECT_TRUE(files.FileBytes(L"D:\\new\\project\\RESOURCE\\empty.txt")->empty());
    ASSERT_EQ(result.leftOut.size(), 2u);
    EXPECT_EQ(result.leftOut[0].name, L"..\\evil");
    EXPECT_EQ(result.leftOut[0].verdict.reason, EntryLeftOut::kOutsideFolder);
    EXPECT_EQ(result.leftOut[1].verdict.reason, EntryLeftOut::kDeviceName);
    EXPECT_EQ(files.FileBytes(L"D:\\evil"), nullptr);
}

// A write that fails (a full disk, a protected file) ends the unpacking; every file and folder it
// made goes again, and the archive and the folders that were there stay as they were.
TEST_F(ArchiveUnpackTest, AFailedWriteRemovesEverythingItMade) {
    Open({{L"START.MENU", "[MENU]"},
          {L"images\\a.bmp", "AAAA"},
          {L"images\\deep\\b.bmp", "BB"},
          {L"c.bmp", "C"}});
    const std::vector<uint8_t> packed = *files.FileBytes(L"D:\\media\\MENU.DAT");
    files.AddFolder(L"D:\\media");
    files.Lock(L"D:\\media\\project\\RESOURCE\\images\\deep\\b.bmp");
    const ArchiveUnpackResult result = UnpackArchive(archive, L"D:\\media\\project\\RESOURCE");
    EXPECT_EQ(result.failure, UnpackFailure::kCannotWrite);
    EXPECT_EQ(result.failedPath, L"D:\\media\\project\\RESOURCE\\images\\deep\\b.bmp");
    EXPECT_TRUE(result.removedAll);
    EXPECT_EQ(result.written, 0);
    EXPECT_EQ(Listing(L"D:\\media"), std::vector<std::wstring>{L"MENU.DAT"});
    EXPECT_EQ(*files.FileBytes(L"D:\\media\\MENU.DAT"), packed);
}

TEST_F(ArchiveUnpackTest, NothingIsWrittenIntoAFolderThatIsThere) {
    Open({{L"START.MENU", "[MENU]"}});
    files.AddFile(L"D:\\there\\START.MENU", Bytes("mine"));
    const ArchiveUnpackResult result = UnpackArchive(archive, L"D:\\there");
    EXPECT_EQ(result.failure, UnpackFailure::kFolderExists);
    EXPECT_EQ(*files.FileBytes(L"D:\\there\\START.MENU"), Bytes("mine"));
    EXPECT_EQ(files.writes, 0);
}
