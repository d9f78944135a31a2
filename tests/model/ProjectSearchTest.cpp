#include "model/ProjectSearch.h"

#include "MemoryFileSystem.h"

#include <gtest/gtest.h>

namespace {

CMyCommandLineInfo Parse(std::vector<std::wstring> arguments) {
    CMyCommandLineInfo info;
    info.ParseArguments(arguments);
    return info;
}

} // namespace

TEST(CommandLine, RootFlagInAnyCaseKeepsTheFolderAsWritten) {
    struct Case {
        std::vector<std::wstring> arguments;
        bool rootGiven;
        std::wstring folder;
    } cases[] = {
        {{L"/ROOT=D:\\Menu"}, true, L"D:\\Menu"},
        {{L"/root=D:\\My Menu"}, true, L"D:\\My Menu"},
        {{L"-Root=e:\\x"}, true, L"e:\\x"},
        {{L"ROOT=D:\\Menu"}, false, L""},          // not a flag
        {{L"/ROOTS=D:\\Menu"}, false, L""},        // another flag
        {{L"/ROOT=a", L"/ROOT=b"}, true, L"b"},    // the later one wins
        {{L"/ROOT="}, true, L""},                  // given but empty: ignored by the search
    };
    for (const auto& c : cases) {
        CMyCommandLineInfo info = Parse(c.arguments);
        EXPECT_EQ(info.RootGiven(), c.rootGiven) << ToUtf8(c.arguments[0]);
        EXPECT_EQ(info.RootFolder(), c.folder) << ToUtf8(c.arguments[0]);
    }
}

TEST(ProjectSearch, CandidatesInOrderRootBeforeProgramFolder) {
    MemoryFileSystem fs;
    ScopedPlatform platform({&fs});
    fs.AddFolder(L"C:\\Prog");
    ProjectLocation location;
    EXPECT_FALSE(FindProjectFile(L"C:\\Prog", Parse({}), location));

    fs.AddTextFile(L"C:\\Prog\\MENU.DAT", "x");
    ASSERT_TRUE(FindProjectFile(L"C:\\Prog", Parse({}), location));
    EXPECT_EQ(location.projectPath, L"C:\\Prog\\MENU.DAT");

    fs.AddTextFile(L"C:\\Prog\\START.MENU", "x");
    fs.AddTextFile(L"C:\\Prog\\RESOURCE\\MENU.DAT", "x");
    ASSERT_TRUE(FindProjectFile(L"C:\\Prog", Parse({}), location));
    EXPECT_EQ(location.projectPath, L"C:\\Prog\\RESOURCE\\MENU.DAT");

    fs.AddTextFile(L"C:\\Prog\\RESOURCE\\START.MENU", "x");
    ASSERT_TRUE(FindProjectFile(L"C:\\Prog", Parse({}), location));
    EXPECT_EQ(location.projectPath, L"C:\\Prog\\RESOURCE\\START.MENU");
    EXPECT_EQ(location.resourceFolder, L"C:\\Prog\\RESOURCE");
    EXPECT_EQ(location.baseFolder, L"C:\\Prog");

    // A root folder with a candidate wins over the program folder; its case is kept.
    fs.AddTextFile(L"D:\\Medium\\START.MENU", "x");
    ASSERT_TRUE(FindProjectFile(L"C:\\Prog", Parse({L"/root=d:\\medium"}), location));
    EXPECT_EQ(location.projectPath, L"d:\\medium\\START.MENU");
    EXPECT_EQ(location.baseFolder, L"d:\\medium");
    EXPECT_EQ(location.resourceFolder, L"d:\\medium");
}

TEST(ProjectSearch, UnusableRootFallsBackToTheProgramFolder) {
    MemoryFileSystem fs;
    ScopedPlatform platform({&fs});
    fs.AddTextFile(L"C:\\Prog\\START.MENU", "x");
    fs.AddFolder(L"D:\\Empty");
    for (const wchar_t* flag : {L"/ROOT=", L"/ROOT=D:\\Missing", L"/ROOT=D:\\Empty"}) {
        ProjectLocation location;
        ASSERT_TRUE(FindProjectFile(L"C:\\Prog", Parse({flag}), location)) << ToUtf8(flag);
        EXPECT_EQ(location.baseFolder, L"C:\\Prog") << ToUtf8(flag);
    }
}

TEST(ProjectSearch, AFolderNamedLikeACandidateCounts) {
    MemoryFileSystem fs;
    ScopedPlatform platform({&fs});
    fs.AddFolder(L"C:\\Prog\\START.MENU");
    ProjectLocation location;
    ASSERT_TRUE(FindProjectFile(L"C:\\Prog", Parse({}), location));
    EXPECT_EQ(location.projectPath, L"C:\\Prog\\START.MENU");
}

TEST(ProjectSearch, ProgramFolderOfAPath) {
    EXPECT_EQ(ProgramFolderOf(L"E:\\Menu.exe"), L"E:");
    EXPECT_EQ(ProgramFolderOf(L"C:\\a\\b\\Menu.exe"), L"C:\\a\\b");
    EXPECT_EQ(ProgramFolderOf(L"\\Menu.exe"), L"\\Menu.exe");
}
