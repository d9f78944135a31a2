// Where the designer's help windows were last: each window its own line, nonsense ignored.
#include "edit/WindowPlaces.h"
#include "MemoryFileSystem.h"

#include <gtest/gtest.h>

namespace {

const wchar_t kFile[] = L"C:\\Users\\me\\AppData\\Kestrane\\Designer\\windows.txt";

// Compares all four edges, so a place that is right but for one edge still fails.
bool Same(const WindowPlace& a, const WindowPlace& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

TEST(WindowPlaces, EachWindowKeepsItsOwn) {
    MemoryFileSystem files;
    files.AddFolder(L"C:\\Users\\me");
    WindowPlace place;
    EXPECT_FALSE(ReadWindowPlace(files, kFile, L"help", place)) << "no file yet";
    ASSERT_TRUE(WriteWindowPlace(files, kFile, L"help", {10, 20, 610, 520}));
    // Negative edges are valid as long as right lies beyond left: -1200 to -400 is 800 wide.
    ASSERT_TRUE(WriteWindowPlace(files, kFile, L"guide", {-1200, 5, -400, 700}));
    // The second write for "help" replaces its line and must leave the one for "guide" alone.
    ASSERT_TRUE(WriteWindowPlace(files, kFile, L"help", {30, 40, 530, 440}));
    ASSERT_TRUE(ReadWindowPlace(files, kFile, L"help", place));
    EXPECT_TRUE(Same(place, {30, 40, 530, 440}));
    ASSERT_TRUE(ReadWindowPlace(files, kFile, L"guide", place)) << "a second screen on the left";
    EXPECT_TRUE(Same(place, {-1200, 5, -400, 700}));

    // A file that cannot be replaced stays as it was.
    files.Lock(kFile);
    EXPECT_FALSE(WriteWindowPlace(files, kFile, L"help", {0, 0, 100, 100}));
    ASSERT_TRUE(ReadWindowPlace(files, kFile, L"help", place));
    EXPECT_TRUE(Same(place, {30, 40, 530, 440}));
}

TEST(WindowPlaces, NonsenseIsNoPlace) {
    // In order: too few and too many numbers, a letter, right before left (5 < 10), no height (10
    // to 10), a number too large, no value, no "=", and a character after the last number.
    for (const char* line :
         {"help=1,2,3", "help=1,2,3,4,5", "help=a,2,3,4", "help=10,10,5,50", "help=10,10,50,10",
          "help=0,0,99999999,10", "help=", "help 1,2,3,4", "help=1,2,3,4x"}) {
        MemoryFileSystem files;
        files.AddTextFile(kFile, std::string(line) + "\r\n");
        // Filled with a valid place beforehand, to show that a failed read leaves the caller's
        // value untouched, with no edge half written.
        WindowPlace place{7, 7, 8, 8};
        EXPECT_FALSE(ReadWindowPlace(files, kFile, L"help", place)) << line;
        EXPECT_TRUE(Same(place, {7, 7, 8, 8})) << line;
    }
}
