// The key-file document on a real Windows file system: saves that replace the page in one step
// or leave it whole, and the page text the designer plans from, read strictly, against the real
// private-profile reads of the same file.
#include "ScratchFolder.h"
#include "base/Text.h"
#include "model/CProfile.h"
#include "model/KeyFileDocument.h"
#include "model/ObjectKinds.h"
#include "model/SectionRecord.h"
#include "win/WinPlatform.h"

#include <gtest/gtest.h>

namespace {

std::string ReadAll(const std::wstring& path) {
    std::string bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "<missing>";
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

size_t FilesIn(const std::wstring& folder) {
    size_t count = 0;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ++count;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return count;
}

class KeyFileDocumentWinTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallWindowsPlatform();
        ASSERT_FALSE(folder.Path().empty());
    }
    ScratchFolder folder;
};

} // namespace

TEST_F(KeyFileDocumentWinTest, SaveReplacesThePageOrLeavesItWhole) {
    const std::string old = Utf16File(L"[A]\r\nK=old\r\n");
    const std::wstring path = folder.Write(L"START.MENU", old);
    CKeyFileDocument document;
    ASSERT_TRUE(document.Load(path));
    ASSERT_TRUE(document.Set(L"A", L"K", L"new"));

    // Read-only: refused, the old file whole, no temporary file left behind.
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(document.Save(path), FileReplaceResult::kCannotReplace);
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL));

    // A folder that is not there: nothing can be made.
    EXPECT_EQ(document.Save(folder.Path(L"missing\\START.MENU")), FileReplaceResult::kCannotCreate);

    EXPECT_EQ(document.Save(path), FileReplaceResult::kReplaced);
    EXPECT_EQ(ReadAll(path), Utf16File(L"[A]\r\nK=new\r\n"));
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST_F(KeyFileDocumentWinTest, ThePlannedTextReadsAsTheRealPrivateProfileReads) {
    const std::wstring text = L"ENCODING=UNICODE\r\n"
                              L"[window]\r\n"
                              L"  Width = 640  \r\n"
                              L"TITLE=\"  quoted  \"\r\n"
                              L"[BUTTON-000]\r\n"
                              L"type=COLOR\r\n"
                              L"POSITION=(1,2,3,4) /* where */\r\n"
                              L"TYPE=second\r\n"
                              L"Item-00=TEXT=one\r\n"
                              L"ITEM-01=TEXT=two\r\n"
                              L"LINK=LINKTEXT=x /* comment */\r\n"
                              L"[BUTTON-000]\r\n"
                              L"TEXT=second section\r\n"
                              L"[TEXT-000]\r\n"
                              L"TEXTCOLOR\r\n"
                              L"TEXTCOLOR=(1,2,3)\r\n"
                              L"TEXT=" +
                              std::wstring(5000, L'x') + L"\r\n";
    const std::wstring path = folder.Write(L"PAGE.MENU", Utf16File(text));
    CKeyFileDocument document;
    ASSERT_TRUE(document.Load(path));
    CProfile strict, disk;
    ASSERT_TRUE(strict.OpenText(document.ProfileText()));
    ASSERT_TRUE(disk.OpenFile(path));
    std::wstring keys = KindRow(ObjectKind::Button).keyList + KindRow(ObjectKind::Static).keyList;
    for (const wchar_t* extra : {L"WIDTH", L"TITLE", L"Item-00", L"Item-01", L"LINK", L"ENCODING"})
        AppendKey(keys, extra);
    for (const wchar_t* section : {L"WINDOW", L"BUTTON-000", L"TEXT-000", L"NONE"})
        EXPECT_EQ(strict.ReadSection(section, keys), disk.ReadSection(section, keys)) << section;
}
