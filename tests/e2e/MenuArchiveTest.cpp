// Menu.exe with its project packed: in MENU.DAT next to it, or built into the program itself.
#include "Driver.h"
#include "Fixture.h"
#include "archive/CArchiveWriter.h"
#include "archive/PeResources.h"
#include "base/Text.h"

#include <windows.h>

#include <gtest/gtest.h>

using driver::Process;
using fixture::Medium;
using fixture::ProjectText;

namespace {

std::vector<uint8_t> ReadWholeFile(const std::wstring& path) {
    std::vector<uint8_t> bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    bytes.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    if (!bytes.empty())
        ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    return bytes;
}

// A packed project: START.MENU and a sub page whose title shows it came from the archive.
std::vector<uint8_t> PackedProject(const std::wstring& projectText) {
    CArchiveWriter writer;
    writer.AddEntry(L"START.MENU", EncodeUtf16LeWithBom(projectText));
    writer.AddEntry(L"filler.bin", std::vector<uint8_t>(300, 7)); // above the built-in minimum
    return writer.Write();
}

// Menu.exe with the archive built in, written to the relative path of the medium.
bool EmbedMenu(const Medium& medium, const std::vector<uint8_t>& archive,
               const std::wstring& relative) {
    std::vector<uint8_t> program = ReadWholeFile(fixture::BinFolder() + L"\\Menu.exe");
    std::vector<uint8_t> result;
    std::wstring error;
    return EmbedResource(program, L"PROJECTFILE", L"FILE_1", 0, archive, result, error) &&
           medium.AddFile(relative, result);
}

} // namespace

TEST(MenuArchive, MenuDatNextToTheProgramIsOpenedAsArchive) {
    Medium medium;
    ASSERT_TRUE(medium.CopyProgram(L"Menu.exe", L"Menu\\Menu.exe"));
    medium.AddFile(L"Menu\\RESOURCE\\MENU.DAT",
                   PackedProject(ProjectText(L"Packed", L"From MENU.DAT", 320, 200, L"(0,128,0)")));
    Process menu;
    ASSERT_TRUE(menu.Start(medium.Path(L"Menu\\Menu.exe")));
    HWND window = driver::WaitForWindow(menu.Id(), L"From MENU.DAT");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(driver::WaitForClientPixel(window, 5, 5, RGB(0, 128, 0)), RGB(0, 128, 0));
}

TEST(MenuArchive, SingleFileMenuMadeByMenupackRunsAloneInAnEmptyFolder) {
    Medium medium;
    medium.AddUtf16(L"project\\START.MENU",
                    ProjectText(L"Single", L"Single-file menu", 300, 180, L"(200,30,30)"));
    medium.AddFile(L"project\\big.bin", std::vector<uint8_t>(1000, 1));
    medium.AddFolder(L"alone");
    Process pack;
    ASSERT_TRUE(pack.Start(fixture::BinFolder() + L"\\menupack.exe",
                           L"create \"" + medium.Path(L"project") + L"\" \"" +
                               medium.Path(L"project.dat") + L"\""));
    ASSERT_TRUE(pack.WaitForExit(30000));
    ASSERT_EQ(pack.ExitCode(), 0u);
    ASSERT_TRUE(pack.Start(fixture::BinFolder() + L"\\menupack.exe",
                           L"embed \"" + fixture::BinFolder() + L"\\Menu.exe\" \"" +
                               medium.Path(L"project.dat") + L"\" \"" +
                               medium.Path(L"alone\\Single.exe") + L"\""));
    ASSERT_TRUE(pack.WaitForExit(30000));
    ASSERT_EQ(pack.ExitCode(), 0u);

    Process menu;
    ASSERT_TRUE(menu.Start(medium.Path(L"alone\\Single.exe")));
    HWND window = driver::WaitForWindow(menu.Id(), L"Single-file menu");
    ASSERT_NE(window, nullptr);
    SIZE client = driver::ClientSize(window);
    EXPECT_EQ(client.cx, 300);
    EXPECT_EQ(client.cy, 180);
}

// The built-in project is used only when its START.MENU has both marks after its first
// character; otherwise the START.MENU next to the program is loaded.
TEST(MenuArchive, BuiltInProjectWithoutItsMarksIsIgnored) {
    struct Case {
        const char* what;
        std::wstring text;
    } cases[] = {
        {"no product mark",
         L"[APPLICATION]\r\nX=1\r\n[MENU]\r\nNAME=A\r\n[WINDOW]\r\nTITLE=Built in\r\n"},
        {"[WINDOW] only at the start",
         L"[WINDOW]\r\nTITLE=Built in\r\n[MENU]\r\nNAME=A\r\nCREATOR=MIRO-KestraneMenu\r\n"},
    };
    for (const auto& c : cases) {
        Medium medium;
        ASSERT_TRUE(EmbedMenu(medium, PackedProject(c.text), L"Menu\\Menu.exe")) << c.what;
        medium.AddUtf16(L"Menu\\START.MENU",
                        ProjectText(L"Disk", L"From the disk", 300, 180, L"(0,0,0)"));
        Process menu;
        ASSERT_TRUE(menu.Start(medium.Path(L"Menu\\Menu.exe")));
        EXPECT_NE(driver::WaitForWindow(menu.Id(), L"From the disk"), nullptr) << c.what;
    }
}

TEST(MenuArchive, BuiltInProjectWinsOverTheDisk) {
    Medium medium;
    ASSERT_TRUE(EmbedMenu(medium,
                          PackedProject(ProjectText(L"In", L"Built in", 300, 180, L"(0,0,0)")),
                          L"Menu\\Menu.exe"));
    medium.AddUtf16(L"Menu\\START.MENU",
                    ProjectText(L"Disk", L"From the disk", 300, 180, L"(0,0,0)"));
    Process menu;
    ASSERT_TRUE(menu.Start(medium.Path(L"Menu\\Menu.exe")));
    EXPECT_NE(driver::WaitForWindow(menu.Id(), L"Built in"), nullptr);
}

// The encodings the platform reads in a loose START.MENU are read the same in a packed one.
TEST(MenuArchive, ProjectTextReadsTheSameLooseAndPacked) {
    const std::wstring title = L"Gr\u00FC\u00DFe \u20AC";
    const std::wstring text = ProjectText(L"Encoded", title, 300, 180, L"(0,0,128)");
    std::vector<uint8_t> bigEndian{0xFE, 0xFF};
    for (wchar_t c : text) {
        bigEndian.push_back(static_cast<uint8_t>(c >> 8));
        bigEndian.push_back(static_cast<uint8_t>(c & 0xFF));
    }
    const std::string utf8Text = ToUtf8(text);
    std::vector<uint8_t> utf8{0xEF, 0xBB, 0xBF};
    utf8.insert(utf8.end(), utf8Text.begin(), utf8Text.end());
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } encodings[] = {{"UTF-16 big endian", bigEndian}, {"UTF-8 with its mark", utf8}};
    for (const auto& encoding : encodings) {
        for (bool packed : {false, true}) {
            const std::string shown =
                std::string(encoding.what) + (packed ? ", packed" : ", loose");
            Medium medium;
            ASSERT_TRUE(medium.CopyProgram(L"Menu.exe", L"Menu\\Menu.exe"));
            if (packed) {
                CArchiveWriter writer;
                writer.AddEntry(L"START.MENU", encoding.bytes);
                ASSERT_TRUE(medium.AddFile(L"Menu\\RESOURCE\\MENU.DAT", writer.Write()));
            } else {
                ASSERT_TRUE(medium.AddFile(L"Menu\\RESOURCE\\START.MENU", encoding.bytes));
            }
            Process menu;
            ASSERT_TRUE(menu.Start(medium.Path(L"Menu\\Menu.exe")));
            HWND window = driver::WaitForWindow(menu.Id(), title);
            EXPECT_NE(window, nullptr) << shown;
            if (window)
                EXPECT_EQ(driver::WaitForClientPixel(window, 5, 5, RGB(0, 0, 128)), RGB(0, 0, 128))
                    << shown;
            menu.Kill();
        }
    }
}
