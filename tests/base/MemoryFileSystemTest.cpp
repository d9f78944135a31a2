// The in-memory file system stands in for Windows in every core test: it must list and refuse
// the way the real one does.
#include "MemoryFileSystem.h"

#include <algorithm>

#include <gtest/gtest.h>

TEST(MemoryFileSystem, ListsDirectChildrenWithTheirCase) {
    MemoryFileSystem fs;
    fs.AddTextFile(L"C:\\M\\Start.menu", "x");
    fs.AddTextFile(L"C:\\M\\pics\\Logo.png", "x");
    std::vector<FolderEntry> entries;
    ASSERT_TRUE(fs.ListFolder(L"c:\\m", entries));
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, L"Start.menu");
    EXPECT_FALSE(entries[0].isFolder);
    EXPECT_EQ(entries[1].name, L"pics");
    EXPECT_TRUE(entries[1].isFolder);
    EXPECT_FALSE(fs.ListFolder(L"C:\\M\\Start.menu", entries));
}

TEST(MemoryFileSystem, WritesNeedAnExistingFolder) {
    MemoryFileSystem fs;
    fs.AddFolder(L"C:\\T");
    const uint8_t byte = 1;
    EXPECT_TRUE(fs.WriteFile(L"C:\\T\\a", &byte, 1));
    EXPECT_FALSE(fs.WriteFile(L"C:\\T\\sub\\a", &byte, 1));
    EXPECT_FALSE(fs.CreateFolder(L"C:\\T\\x\\y"));
    EXPECT_TRUE(fs.CreateFolder(L"C:\\T\\x"));
}
