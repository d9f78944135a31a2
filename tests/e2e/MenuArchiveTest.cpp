// Menu.exe with its project packed: in MENU.DAT next to it, or built into the program itself.
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"
#include "archive/CArchiveWriter.h"
#include "base/Text.h"

#include <windows.h>

#include <gtest/gtest.h>

using driver::Process;
using fixture::Medium;
using fixture::PackedProject;
using fixture::ProjectText;
using fixture::Quoted;
using steps::OpenMenu;
using steps::RunningMenu;

TEST(MenuArchive, MenuDatNextToTheProgramIsOpenedAsArchive) {
    Medium medium;
    medium.AddFile(L"Menu\\RESOURCE\\MENU.DAT",
                   PackedProject(ProjectText(L"Packed", L"From MENU.DAT", 320, 200, L"(0,128,0)")));
    RunningMenu menu = OpenMenu(medium, L"From MENU.DAT");
    ASSERT_NE(menu.window, nullptr);
    EXPECT_EQ(driver::WaitForClientPixel(menu.window, 5, 5, RGB(0, 128, 0)), RGB(0, 128, 0));
}

TEST(MenuArchive, SingleFileMenuMadeByMenupackRunsAloneInAnEmptyFolder) {
    Medium medium;
    medium.AddUtf16(L"project\\START.MENU",
                    ProjectText(L"Single", L"Single-file menu", 300, 180, L"(200,30,30)"));
    medium.AddFile(L"project\\big.bin", std::vector<uint8_t>(1000, 1));
    medium.AddFolder(L"alone");
    ASSERT_EQ(fixture::RunToEnd(L"menupack.exe",
                                L"create " + Quoted(medium.Path(L"project")) + L" " +
                                    Quoted(medium.Path(L"project.dat")),
                                30000),
              0u);
    ASSERT_EQ(fixture::RunToEnd(L"menupack.exe",
                                L"embed " + Quoted(fixture::BinFolder() + L"\\Menu.exe") + L" " +
                                    Quoted(medium.Path(L"project.dat")) + L" " +
                                    Quoted(medium.Path(L"alone\\Single.exe")),
                                30000),
              0u);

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
        ASSERT_TRUE(
            fixture::AddSingleFileMenu(medium, fixture::kMenuProgram, PackedProject(c.text)))
            << c.what;
        medium.AddUtf16(L"Menu\\START.MENU",
                        ProjectText(L"Disk", L"From the disk", 300, 180, L"(0,0,0)"));
        Process menu;
        ASSERT_TRUE(menu.Start(medium.Path(fixture::kMenuProgram)));
        EXPECT_NE(driver::WaitForWindow(menu.Id(), L"From the disk"), nullptr) << c.what;
    }
}

TEST(MenuArchive, BuiltInProjectWinsOverTheDisk) {
    Medium medium;
    ASSERT_TRUE(fixture::AddSingleFileMenu(
        medium, fixture::kMenuProgram,
        PackedProject(ProjectText(L"In", L"Built in", 300, 180, L"(0,0,0)"))));
    medium.AddUtf16(L"Menu\\START.MENU",
                    ProjectText(L"Disk", L"From the disk", 300, 180, L"(0,0,0)"));
    Process menu;
    ASSERT_TRUE(menu.Start(medium.Path(fixture::kMenuProgram)));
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
            if (packed) {
                CArchiveWriter writer;
                writer.AddEntry(L"START.MENU", encoding.bytes);
                ASSERT_TRUE(medium.AddFile(L"Menu\\RESOURCE\\MENU.DAT", writer.Write()));
            } else {
                ASSERT_TRUE(medium.AddFile(L"Menu\\RESOURCE\\START.MENU", encoding.bytes));
            }
            RunningMenu menu = OpenMenu(medium, title);
            EXPECT_NE(menu.window, nullptr) << shown;
            if (menu.window)
                EXPECT_EQ(driver::WaitForClientPixel(menu.window, 5, 5, RGB(0, 0, 128)),
                          RGB(0, 0, 128))
                    << shown;
            menu.process.Kill();
        }
    }
}
