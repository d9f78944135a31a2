// Menu.exe started for real on fixture media: where it finds the project, what it says when there
// is none, and the window it opens for the main page.
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"
#include "Steps.h"
#include "archive/CArchiveWriter.h"
#include "base/Text.h"

#include <gtest/gtest.h>

using driver::Process;
using fixture::Medium;
using fixture::ProjectText;
using steps::CloseMenu;
using steps::OpenMenuOnPage;
using steps::RunningMenu;
using steps::StartMenu;

namespace {

// The text of the one message box the process shows; closes it with OK and checks that the
// process then ends without showing anything else.
std::wstring TextOfOnlyMessageBox(Process& menu) {
    // The result carries a shown flag, the caption and the text, so the caller gets the text while
    // the caption and the exit are checked here.
    const steps::ClosedBox box = steps::CloseMessageBox(menu.Id());
    // If no box came there is no caption to compare and no exit to wait for, so the caller's check
    // of the text decides.
    if (!box.shown)
        return box.text;
    EXPECT_EQ(box.caption, L"Menu");
    // This wait also rules out a second box: a modal box would keep the process alive until the
    // ten seconds run out.
    EXPECT_TRUE(menu.WaitForExit(10000)) << "the process goes on after the message";
    return box.text;
}

} // namespace

TEST(MenuStartup, NoProjectShowsMessage104AndEnds) {
    Medium medium;
    Process menu = StartMenu(medium);
    EXPECT_EQ(TextOfOnlyMessageBox(menu), L"ERROR\n\nCannot open \"START.MENU\" !");
}

TEST(MenuStartup, NoProjectShowsMessage104InGerman) {
    Medium medium;
    Process menu = StartMenu(medium);
    EXPECT_EQ(TextOfOnlyMessageBox(menu),
              L"FEHLER\n\nDie Datei \"START.MENU\" kann nicht ge\u00F6ffnet werden!");
}

TEST(MenuStartup, ResourceStartMenuWinsOverStartMenu) {
    Medium medium;
    // Both files are valid projects that differ in name and title, so the title of the window
    // tells which one was read.
    medium.AddUtf16(L"Menu\\START.MENU", ProjectText(L"Plain", L"Plain", 300, 200, L"(0,0,255)"));
    medium.AddUtf16(L"Menu\\RESOURCE\\START.MENU",
                    ProjectText(L"Resource", L"From RESOURCE", 300, 200, L"(0,0,255)"));
    Process menu = StartMenu(medium);
    EXPECT_NE(driver::WaitForWindow(menu.Id(), L"From RESOURCE"), nullptr);
}

TEST(MenuStartup, RootFlagInLowerCaseNamesTheProjectFolder) {
    Medium medium;
    // The project lies outside the Menu folder and nothing is put inside it, so the title can only
    // appear if the flag was followed.
    medium.AddUtf16(L"Elsewhere\\START.MENU",
                    ProjectText(L"Root", L"Given by root", 300, 200, L"(0,0,255)"));
    // The quotes go round the whole argument, flag included, so a medium path with spaces still
    // arrives as one argument.
    Process menu = StartMenu(medium, L"\"/root=" + medium.Path(L"Elsewhere") + L"\"");
    EXPECT_NE(driver::WaitForWindow(menu.Id(), L"Given by root"), nullptr);
}

TEST(MenuStartup, PlainTextMenuDatLoads) {
    Medium medium;
    // The same file name can also hold an archive, as the damaged archive test below has it; here
    // the content is bare project text.
    medium.AddUtf16(L"Menu\\menu.dat",
                    ProjectText(L"Dat", L"Plain menu.dat", 300, 200, L"(0,0,255)"));
    Process menu = StartMenu(medium);
    EXPECT_NE(driver::WaitForWindow(menu.Id(), L"Plain menu.dat"), nullptr);
}

TEST(MenuStartup, WindowHasThePageSizeTitleAndColourAndEscapeEndsIt) {
    Medium medium;
    RunningMenu menu = OpenMenuOnPage(
        medium, ProjectText(L"Main", L"Sized Window", 412, 287, L"(10,120,200)"), L"Sized Window");
    ASSERT_NE(menu.window, nullptr);
    // The page gives the size of the client area, so the caption and borders must come on top of
    // 412 x 287.
    SIZE client = driver::ClientSize(menu.window);
    EXPECT_EQ(client.cx, 412);
    EXPECT_EQ(client.cy, 287);
    EXPECT_TRUE(GetWindowLongW(menu.window, GWL_STYLE) & WS_CAPTION)
        << "a framed page has a caption";
    // The points are near the top left corner, in the middle (412 / 2, 287 / 2) and one pixel
    // short of the last one at (411, 286), so a partly filled page fails.
    for (POINT p : {POINT{1, 1}, POINT{206, 143}, POINT{410, 285}})
        EXPECT_EQ(driver::WaitForClientPixel(menu.window, p.x, p.y, RGB(10, 120, 200)),
                  RGB(10, 120, 200))
            << "at " << p.x << "," << p.y;

    // The expected position halves the space the outer window leaves in the work area: with 1920 x
    // 1040 and a window of 428 x 326, left is 746 and top is 357.
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT outer = driver::WindowRect(menu.window);
    EXPECT_EQ(outer.left, (work.right - work.left - (outer.right - outer.left)) / 2);
    EXPECT_EQ(outer.top, (work.bottom - work.top - (outer.bottom - outer.top)) / 2);

    CloseMenu(menu);
}

TEST(MenuStartup, FramelessPageWithoutObjectsSaysHowToLeave) {
    Medium medium;
    RunningMenu menu = OpenMenuOnPage(
        medium, ProjectText(L"Main", L"Frameless", 300, 120, L"(255,255,255)", L"BFRAMELESS=1\r\n"),
        L"Frameless");
    ASSERT_NE(menu.window, nullptr);
    EXPECT_FALSE(GetWindowLongW(menu.window, GWL_STYLE) & WS_CAPTION);
    SIZE client = driver::ClientSize(menu.window);
    EXPECT_EQ(client.cx, 300);
    EXPECT_EQ(client.cy, 120);
    // ClientPixel takes no expected colour to wait for, so the page gets time to paint before the
    // pixels are counted.
    Sleep(300);
    // Dark text pixels in the line at (20, 40), none elsewhere.
    int dark = 0;
    // Each comparison adds 0 or 1. The white page has a red value of 255, so only pixels of the
    // text can fall below 128; more than 50 of the 2880 scanned must do so.
    for (int x = 20; x < 200; ++x)
        for (int y = 40; y < 56; ++y)
            dark += GetRValue(driver::ClientPixel(menu.window, x, y)) < 128;
    EXPECT_GT(dark, 50);
    EXPECT_EQ(driver::ClientPixel(menu.window, 150, 100), RGB(255, 255, 255));
    CloseMenu(menu);
}

TEST(MenuStartup, ProjectWithoutMainPageIsReported) {
    // No NAME, or a PAGETYPE the menu does not take: the message names both keys.
    for (const wchar_t* menuSection : {L"", L"[MENU]\r\nNAME=Main\r\nPAGETYPE=UNDEF\r\n"}) {
        // A new medium for each case keeps the first START.MENU from influencing the second run.
        Medium medium;
        // The first case leaves only a WINDOW section; the second names a page but gives it a type
        // that is refused.
        medium.AddUtf16(L"Menu\\START.MENU",
                        std::wstring(menuSection) + L"[WINDOW]\r\nWIDTH=300\r\n");
        Process menu = StartMenu(medium);
        std::wstring text = TextOfOnlyMessageBox(menu);
        // Only the parts that matter are looked for, so the rest of the wording can change without
        // breaking the test.
        EXPECT_NE(text.find(L"START.MENU"), std::wstring::npos) << text.c_str();
        EXPECT_NE(text.find(L"main page"), std::wstring::npos) << text.c_str();
        EXPECT_NE(text.find(L"NAME"), std::wstring::npos) << text.c_str();
        EXPECT_NE(text.find(L"PAGETYPE"), std::wstring::npos) << text.c_str();
    }
}

TEST(MenuStartup, ReturnWithoutAFocusedButtonClosesTheMenu) {
    Medium medium;
    RunningMenu menu = OpenMenuOnPage(
        medium, ProjectText(L"Main", L"Return page", 300, 200, L"(0,0,0)"), L"Return page");
    ASSERT_NE(menu.window, nullptr);
    // The page has no buttons, so none can have the focus. The key is posted to this window
    // directly.
    driver::PostKey(menu.window, VK_RETURN);
    EXPECT_TRUE(menu.process.WaitForExit(10000));
}

// A MENU.DAT that is an archive cut short is reported as a damaged archive, naming it, rather than
// read as a project text that has no main page.
TEST(MenuStartup, DamagedMenuDatIsReportedAsADamagedArchive) {
    CArchiveWriter writer;
    writer.AddEntry(L"START.MENU", EncodeUtf16LeWithBom(ProjectText(L"Packed", L"Never shown", 300,
                                                                    200, L"(0,0,0)")));
    writer.AddEntry(L"filler.bin", std::vector<uint8_t>(3000, 7));
    std::vector<uint8_t> cut = writer.Write();
    // Halving the size keeps the front of the archive and drops its tail, so the file exists and
    // has content but is incomplete.
    cut.resize(cut.size() / 2);
    Medium medium;
    // Without this file the menu would report a missing project instead, so a failed write ends
    // the test here.
    ASSERT_TRUE(medium.AddFile(L"Menu\\RESOURCE\\MENU.DAT", cut));
    Process menu = StartMenu(medium);
    const std::wstring text = TextOfOnlyMessageBox(menu);
    // The full path between these two pieces depends on where the medium lies, so only the start
    // and the end of the message are compared.
    const std::wstring start = L"ERROR\n\nThe archive \"";
    const std::wstring end = L"\\RESOURCE\\MENU.DAT\" is damaged and cannot be read.";
    EXPECT_EQ(text.rfind(start, 0), 0u) << text;
    // The size is compared first because the subtraction is unsigned: a shorter text would wrap to
    // a huge position and compare would throw.
    EXPECT_TRUE(text.size() > end.size() &&
                text.compare(text.size() - end.size(), end.size(), end) == 0)
        << text;
    // The message about a missing main page names this key, so finding it would mean the archive
    // was read as text. A medium path containing NAME in capitals would fail here too.
    EXPECT_EQ(text.find(L"NAME"), std::wstring::npos) << text;
}
