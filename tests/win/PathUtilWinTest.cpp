// The path utilities on the real file system and the real process environment.
#include "ScratchFolder.h"
#include "base/PathUtil.h"
#include "base/Text.h"
#include "win/ProgramFolder.h"
#include "win/WinPlatform.h"

#include <gtest/gtest.h>

namespace {

std::wstring CurrentFolder() {
    wchar_t buffer[MAX_PATH * 2] = {};
    DWORD length = GetCurrentDirectoryW(MAX_PATH * 2, buffer);
    return std::wstring(buffer, length);
}

bool IsFolder(const std::wstring& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Puts the current folder back at the end of a test that changes it.
class CurrentFolderGuard {
public:
    CurrentFolderGuard() : saved_(CurrentFolder()) {}
    ~CurrentFolderGuard() { SetCurrentDirectoryW(saved_.c_str()); }
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

private:
    std::wstring saved_;
};

// Saves an environment variable and puts it back (or removes it again) at the end of a test.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const wchar_t* name) : name_(name) {
        DWORD length = GetEnvironmentVariableW(name, nullptr, 0);
        if (length > 0) {
            std::wstring value(length, L'\0');
            value.resize(GetEnvironmentVariableW(name, value.data(), length));
            saved_ = value;
            wasSet_ = true;
        }
    }
    ~EnvironmentGuard() { SetEnvironmentVariableW(name_, wasSet_ ? saved_.c_str() : nullptr); }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    const wchar_t* name_;
    std::wstring saved_;
    bool wasSet_ = false;
};

class PathUtilWinTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallWindowsPlatform();
        ASSERT_FALSE(folder.Path().empty());
    }
    ScratchFolder folder;
};

} // namespace

TEST_F(PathUtilWinTest, CreateFolderPathCreatesTheChainAndKeepsTheCurrentFolder) {
    CurrentFolderGuard guard;
    const std::wstring before = CurrentFolder();
    const std::wstring target = folder.Path(L"a\\b\\c");

    EXPECT_TRUE(CreateFolderPath(target));
    EXPECT_TRUE(IsFolder(folder.Path(L"a")));
    EXPECT_TRUE(IsFolder(folder.Path(L"a\\b")));
    EXPECT_TRUE(IsFolder(target));
    EXPECT_EQ(CurrentFolder(), before);

    // An existing chain is fine; a new branch below it is added.
    EXPECT_TRUE(CreateFolderPath(target));
    EXPECT_TRUE(CreateFolderPath(folder.Path(L"a\\d")));
    EXPECT_TRUE(IsFolder(folder.Path(L"a\\d")));
    EXPECT_EQ(CurrentFolder(), before);
}

TEST_F(PathUtilWinTest, CreateFolderPathFailures) {
    CurrentFolderGuard guard;
    ASSERT_TRUE(SetCurrentDirectoryW(folder.Path().c_str()));

    // Relative: nothing is created, not even below the current folder.
    EXPECT_FALSE(CreateFolderPath(L"data\\x"));
    EXPECT_FALSE(IsFolder(folder.Path(L"data")));

    // A file in the way.
    ASSERT_FALSE(folder.Write(L"file", "x").empty());
    EXPECT_FALSE(CreateFolderPath(folder.Path(L"file\\sub")));
    EXPECT_EQ(CurrentFolder(), folder.Path());
}

TEST_F(PathUtilWinTest, GetTempFolderFollowsTempThenTmp) {
    EnvironmentGuard temp(L"TEMP"), tmp(L"TMP");
    const std::wstring sub = folder.Path(L"tmp");
    ASSERT_TRUE(CreateDirectoryW(sub.c_str(), nullptr));
    std::wstring found, longFound;

    // The process's own environment names a temporary folder.
    EXPECT_TRUE(GetTempFolder(found, longFound));
    EXPECT_TRUE(IsFolder(found)) << ToUtf8(found);
    EXPECT_TRUE(IsFolder(longFound)) << ToUtf8(longFound);

    ASSERT_TRUE(SetEnvironmentVariableW(L"TEMP", folder.Path().c_str()));
    ASSERT_TRUE(SetEnvironmentVariableW(L"TMP", sub.c_str()));
    EXPECT_TRUE(GetTempFolder(found, longFound));
    EXPECT_EQ(found, folder.Path());
    EXPECT_TRUE(EqualsNoCase(longFound, folder.Path())) << ToUtf8(longFound);

    ASSERT_TRUE(SetEnvironmentVariableW(L"TEMP", nullptr));
    EXPECT_TRUE(GetTempFolder(found, longFound));
    EXPECT_EQ(found, sub);

    // No fall-back to a drive root or the current folder.
    ASSERT_TRUE(SetEnvironmentVariableW(L"TMP", nullptr));
    EXPECT_FALSE(GetTempFolder(found, longFound));
    EXPECT_EQ(found, L"");
    EXPECT_EQ(longFound, L"");

    ASSERT_TRUE(SetEnvironmentVariableW(L"TEMP", folder.Path(L"missing").c_str()));
    EXPECT_FALSE(GetTempFolder(found, longFound));
}

TEST_F(PathUtilWinTest, FileExistsForFilesAndFolders) {
    const std::wstring file = folder.Write(L"x.txt", "x");
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(FileExists(folder.Path()));
    EXPECT_FALSE(FileExists(folder.Path(L"y.txt")));
    EXPECT_FALSE(FileExists(L""));
}

TEST_F(PathUtilWinTest, HasExtension) {
    const struct {
        const wchar_t *path, *extension;
        bool expected;
    } cases[] = {
        {L"setup.EXE", L"exe", true},         {L"C:\\x\\setup.exe", L".EXE", true},
        {L"setup.exe.bak", L"exe", false},    {L".exe", L"exe", false},
        {L"a.exe.exe", L"exe", false},        {L"C:\\dir.exe\\readme", L"exe", false},
        {L"C:\\x\\readme.txt", L"txt", true}, {L"C:\\x\\readme.txt", L"tx", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasExtension(c.path, c.extension), c.expected)
            << ToUtf8(c.path) << " " << ToUtf8(c.extension);
}

// The program's folder is where the running program lies, whatever the current folder is.
TEST_F(PathUtilWinTest, ProgramFolderHoldsTheRunningProgram) {
    CurrentFolderGuard guard;
    ASSERT_TRUE(SetCurrentDirectoryW(folder.Path().c_str()));
    const std::wstring programFolder = ProgramFolder();
    ASSERT_FALSE(programFolder.empty());
    EXPECT_NE(programFolder.back(), L'\\') << ToUtf8(programFolder);
    const DWORD attributes = GetFileAttributesW((programFolder + L"\\win_tests.exe").c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        << ToUtf8(programFolder);
}
