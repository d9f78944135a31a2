// How the command-line tools show core paths: "/" on Linux for the paths below the checked
// folder, and nothing else of a message changed.
#include "cli/PathStyle.h"

#include <gtest/gtest.h>

TEST(PathStyle, OnlyPathsBelowTheFolderTurnToSlashes) {
    const PathStyle slashes = PathStyle::Slashes();
    EXPECT_EQ(slashes.Shown(L"\\home\\user\\x.dat"), L"/home/user/x.dat");
    EXPECT_EQ(slashes.Quoted(L"proj\\a b"), L"\"proj/a b\"");
    struct Case {
        const wchar_t* message;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"picture \"\\p\\RESOURCE\\a.bmp\" is missing",
         L"picture \"/p/RESOURCE/a.bmp\" is missing"},
        {L"\"\\P\\x\" and \"\\p\"", L"\"/P/x\" and \"/p\""}, // letter case as Windows
        // As the designer wrote it, or merely starting like the folder: kept.
        {L"\"%CURRENTDIR%\\RESOURCE\\a.bmp\" is missing",
         L"\"%CURRENTDIR%\\RESOURCE\\a.bmp\" is missing"},
        {L"\"\\pq\\x\" is missing", L"\"\\pq\\x\" is missing"},
        {L"an unclosed \"\\p\\x", L"an unclosed \"\\p\\x"},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slashes.Message(c.message, L"\\p"), c.shown) << c.message;
}

TEST(PathStyle, WindowsPathsStayAsTheyAre) {
    const PathStyle backslashes = PathStyle::Backslashes();
    EXPECT_EQ(backslashes.Shown(L"C:\\menu\\x.dat"), L"C:\\menu\\x.dat");
    EXPECT_EQ(backslashes.Quoted(L"C:\\a b"), L"\"C:\\a b\"");
    EXPECT_EQ(backslashes.Message(L"\"C:\\p\\x\"", L"C:\\p"), L"\"C:\\p\\x\"");
}
