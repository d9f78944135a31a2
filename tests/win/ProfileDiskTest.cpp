// CProfile over project files on disk, read through the real private-profile functions.
#include "ScratchFolder.h"
#include "model/CProfile.h"
#include "base/Text.h"
#include "win/WinPlatform.h"

#include <gtest/gtest.h>

namespace {

class ProfileDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallWindowsPlatform();
        ASSERT_FALSE(folder.Path().empty());
    }

    // Opens the text written as a UTF-16 file.
    void Open(const std::wstring& text) {
        const std::wstring path = folder.Write(L"START.MENU", Utf16File(text));
        ASSERT_TRUE(profile.OpenFile(path));
        ASSERT_FALSE(profile.IsFromText());
    }

    ScratchFolder folder;
    CProfile profile;
};

} // namespace

TEST_F(ProfileDiskTest, BlanksAroundTheEqualsSignOnlyCountOnDisk) {
    const std::wstring text = L"[WINDOW]\r\nTITLE  =  Hello World  \r\n";
    Open(text);
    EXPECT_EQ(profile.ReadString(L"WINDOW", L"TITLE", L"d"), L"Hello World");
    EXPECT_EQ(profile.ReadString(L"window", L"title", L"d"), L"Hello World");

    // The same text from an archive is read strictly: the key is not found.
    CProfile archive;
    ASSERT_TRUE(archive.OpenText(text));
    EXPECT_EQ(archive.ReadString(L"WINDOW", L"TITLE", L"d"), L"d");
}

TEST_F(ProfileDiskTest, HexEncodedValues) {
    Open(L"[APPLICATION]\r\nPW=1\r\n[A]\r\nK=414243\r\nLINK=41422F2A43\r\n");
    EXPECT_TRUE(profile.IsHexEncoded());
    EXPECT_EQ(profile.ReadString(L"A", L"K", L""), L"ABC");
    // The comment of a link is cut after decoding: "AB/*C".
    EXPECT_EQ(profile.ReadLink(L"A"), L"AB");
    EXPECT_EQ(profile.ReadSection(L"A", std::wstring(L"K") + kRecordSeparator),
              std::wstring(L"K=ABC") + kRecordSeparator);

    Open(L"[APPLICATION]\r\nPW=0\r\n[A]\r\nK=414243\r\n");
    EXPECT_FALSE(profile.IsHexEncoded());
    EXPECT_EQ(profile.ReadString(L"A", L"K", L""), L"414243");
}

TEST_F(ProfileDiskTest, CurrentDirIsReplacedInFileKeys) {
    Open(L"[A]\r\nDOC_FILE=%CURRENTDIR%\\doc\\a.pdf\r\nFILES=%CURRENTDIR%\\x\r\n");
    profile.SetPathSubstitution(folder.Path(), L"%CURRENTDIR%");
    EXPECT_EQ(profile.ReadString(L"A", L"DOC_FILE", L""), folder.Path() + L"\\doc\\a.pdf");
    // FILE at the start of the key name does not make it a file key.
    EXPECT_EQ(profile.ReadString(L"A", L"FILES", L""), L"%CURRENTDIR%\\x");
}

TEST_F(ProfileDiskTest, ValuesAreCutToTheBuffer) {
    // The buffer holds 4094 characters with the ending NUL.
    const struct {
        size_t stored, read;
    } cases[] = {{4092, 4092}, {4093, 4093}, {4094, 4093}, {5000, 4093}};
    std::wstring text = L"[A]\r\n";
    for (const auto& c : cases)
        text += L"V" + std::to_wstring(c.stored) + L"=" + std::wstring(c.stored, L'v') + L"\r\n";
    Open(text);
    for (const auto& c : cases) {
        EXPECT_EQ(profile.ReadString(L"A", L"V" + std::to_wstring(c.stored), L""),
                  std::wstring(c.read, L'v'))
            << c.stored;
    }
}

TEST_F(ProfileDiskTest, MissingFileIsNotOpened) {
    EXPECT_FALSE(profile.OpenFile(folder.Path(L"NONE.MENU")));
    EXPECT_FALSE(profile.IsOpen());
    EXPECT_EQ(profile.ReadString(L"A", L"K", L"d"), L"d");
}

// A designer may save the project while the menu runs: each read sees the file as it is, except
// within a read batch (one page being loaded), which checks the file once.
TEST_F(ProfileDiskTest, AChangedFileIsReadAnewOutsideAReadBatch) {
    Open(L"[WINDOW]\r\nTITLE=first\r\n");
    EXPECT_EQ(profile.ReadString(L"WINDOW", L"TITLE", L"d"), L"first");
    folder.Write(L"START.MENU", Utf16File(L"[WINDOW]\r\nTITLE=second, longer\r\n"));
    EXPECT_EQ(profile.ReadString(L"WINDOW", L"TITLE", L"d"), L"second, longer");
    {
        ProfileReadBatch batch;
        EXPECT_EQ(profile.ReadString(L"WINDOW", L"TITLE", L"d"), L"second, longer");
        folder.Write(L"START.MENU", Utf16File(L"[WINDOW]\r\nTITLE=third\r\nNEW=1\r\n"));
        EXPECT_EQ(profile.ReadString(L"WINDOW", L"TITLE", L"d"), L"second, longer")
            << "checked once per batch";
    }
    EXPECT_EQ(profile.ReadString(L"WINDOW", L"TITLE", L"d"), L"third");
    EXPECT_EQ(profile.ReadString(L"WINDOW", L"NEW", L"d"), L"1");
}
