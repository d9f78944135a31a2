// A project's page files converted to what the menu reads: each file's outcome and the encoding
// it was in; only page files are touched, and a file that cannot be replaced stays as it was.
#include "medium/PageTextConversion.h"
#include "MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PageTextConversion, EachPageFileSaysWhatWasDone) {
    MemoryFileSystem files;
    ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};
    const std::vector<uint8_t> locked = {'[', 'M', 'E', 'N', 'U', ']'};
    files.AddTextFile(L"C:\\p\\A.MENU", "[WINDOW]\r\nTITLE=Gr\xC3\xBC\xC3\x9F"
                                        "e\r\n");
    files.AddUtf16File(L"C:\\p\\B.MENU", L"[WINDOW]\r\n");
    files.AddFile(L"C:\\p\\C.MENU", {});
    files.AddFile(L"C:\\p\\D.MENU", {0xFF, 0xFE, 0x00, 0xDC});
    files.AddFile(L"C:\\p\\sub\\E.MENU", locked);
    files.Lock(L"C:\\p\\sub\\E.MENU");
    files.AddTextFile(L"C:\\p\\notes.txt", "not a page");

    const PageTextsResult result = ConvertPageTexts(L"C:\\p");
    ASSERT_TRUE(result.folderFound);
    struct Expected {
        const wchar_t* name;
        ConversionOutcome outcome;
    };
    const Expected expected[] = {
        {L"A.MENU", ConversionOutcome::kConverted},
        {L"B.MENU", ConversionOutcome::kAlreadyUtf16},
        {L"C.MENU", ConversionOutcome::kEmpty},
        {L"D.MENU", ConversionOutcome::kUndecodable},
        {L"sub\\E.MENU", ConversionOutcome::kCannotWrite},
    };
    ASSERT_EQ(result.files.size(), std::size(expected));
    for (size_t i = 0; i < result.files.size(); ++i) {
        EXPECT_EQ(result.files[i].name, expected[i].name) << i;
        EXPECT_EQ(result.files[i].outcome, expected[i].outcome) << ToUtf8(expected[i].name);
    }
    EXPECT_EQ(result.files[0].from, TextEncoding::Utf8);
    EXPECT_EQ(result.Count(ConversionOutcome::kConverted), 1u);
    EXPECT_EQ(result.Failures(), 2u);
    const std::vector<uint8_t>& converted = *files.FileBytes(L"C:\\p\\A.MENU");
    ASSERT_GE(converted.size(), 2u);
    EXPECT_EQ(converted[0], 0xFF);
    EXPECT_EQ(converted[1], 0xFE);
    EXPECT_EQ(*files.FileBytes(L"C:\\p\\sub\\E.MENU"), locked);
    EXPECT_EQ(*files.FileBytes(L"C:\\p\\notes.txt"),
              (std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'a', 'g', 'e'}));

    EXPECT_FALSE(ConvertPageTexts(L"C:\\none").folderFound);
}
