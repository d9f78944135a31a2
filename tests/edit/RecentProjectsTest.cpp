// The designer's recent projects: the list's rules and its file.
#include "edit/RecentProjects.h"
#include "MemoryFileSystem.h"

#include <gtest/gtest.h>

namespace {

using List = std::vector<std::wstring>;

const wchar_t kFile[] = L"C:\\Users\\me\\AppData\\Kestrane\\Designer\\recent.txt";

// Gives C:\p0 and upwards. Lists run from newest to oldest, so p0 is the newest.
List Numbered(int count) {
    List list;
    for (int i = 0; i < count; ++i)
        list.push_back(L"C:\\p" + std::to_wstring(i) + L"\\START.MENU");
    return list;
}

} // namespace

TEST(RecentProjects, NewestFirstEachOnceAtMostTen) {
    // Each row gives the list before, the path used and the whole list expected after, so order
    // and letter case are checked too.
    const struct {
        const char* name;
        List before;
        std::wstring path;
        List after;
    } cases[] = {
        {"into an empty list", {}, L"C:\\a", {L"C:\\a"}},
        {"in front", {L"C:\\a", L"C:\\b"}, L"C:\\c", {L"C:\\c", L"C:\\a", L"C:\\b"}},
        // A path already listed moves to the front, in the letter case now used.
        {"moved up", {L"C:\\a", L"C:\\b", L"C:\\c"}, L"c:\\B", {L"c:\\B", L"C:\\a", L"C:\\c"}},
        {"empty path", {L"C:\\a"}, L"", {L"C:\\a"}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(WithRecent(test.before, test.path), test.after) << test.name;

    // Starts full with p0 to p9. The new path takes the front and p9 drops out, leaving p8, the
    // last of Numbered(9), at the end.
    const List full = WithRecent(Numbered(10), L"C:\\new");
    ASSERT_EQ(full.size(), 10u);
    EXPECT_EQ(full.front(), L"C:\\new");
    EXPECT_EQ(full.back(), Numbered(9).back()) << "the oldest falls off";
    // Removal ignores letter case, as the moving up does.
    EXPECT_EQ(WithoutRecent({L"C:\\a", L"C:\\b"}, L"c:\\A"), List{L"C:\\b"});
}

TEST(RecentProjects, WrittenAndReadBack) {
    MemoryFileSystem files;
    files.AddFolder(L"C:\\Users\\me");
    // A letter outside ASCII and a space must both survive the round trip.
    const List list = {L"C:\\Menus\\\u00C4rger\\RESOURCE\\START.MENU", L"D:\\x y\\START.MENU"};
    ASSERT_TRUE(WriteRecentProjects(files, kFile, list)) << "the folders are made";
    EXPECT_EQ(ReadRecentProjects(files, kFile), list);
    const std::vector<uint8_t>* bytes = files.FileBytes(kFile);
    ASSERT_NE(bytes, nullptr);
    // FF FE is the byte order mark of little-endian UTF-16.
    EXPECT_EQ((*bytes)[0], 0xFF);
    EXPECT_EQ((*bytes)[1], 0xFE);
    EXPECT_EQ(ReadRecentProjects(files, L"C:\\missing.txt"), List{});

    // A file that cannot be replaced stays as it was.
    files.Lock(kFile);
    EXPECT_FALSE(WriteRecentProjects(files, kFile, {L"C:\\other"}));
    EXPECT_EQ(ReadRecentProjects(files, kFile), list);
}

// Whatever the file holds, the list read from it keeps the rules.
TEST(RecentProjects, AnyFileGivesAListThatKeepsTheRules) {
    MemoryFileSystem files;
    // Blank lines, a bare line feed, trailing spaces and C:\a again in another case. Two paths are
    // left, and with the twelve numbered ones that makes 14, cut to 10.
    std::wstring text = L"C:\\a\r\n\r\n   \r\nC:\\A\nC:\\b  \r\n";
    for (const std::wstring& path : Numbered(12))
        text += path + L"\r\n";
    files.AddUtf16File(kFile, text);
    const List read = ReadRecentProjects(files, kFile);
    ASSERT_EQ(read.size(), 10u);
    // Of two spellings in a file the first one stays.
    EXPECT_EQ(read[0], L"C:\\a");
    EXPECT_EQ(read[1], L"C:\\b");
    EXPECT_EQ(read[2], Numbered(1).front());

    // Half a character after the byte order mark: the file gives an empty list.
    files.AddFile(kFile, {0xFF, 0xFE, 0x41});
    EXPECT_EQ(ReadRecentProjects(files, kFile), List{});
    // Without a byte order mark the file is read as narrow text.
    files.AddTextFile(kFile, "C:\\ansi\r\n");
    EXPECT_EQ(ReadRecentProjects(files, kFile), List{L"C:\\ansi"});
}
