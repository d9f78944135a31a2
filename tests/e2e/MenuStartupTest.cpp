// Menu.exe started for real on fixture media: where it finds the project, what it says when there
// is none, and the window it opens for the main page.
#include "Driver.h"
#include "Fixture.h"
#include "archive/CArchiveWriter.h"
#include "base/Text.h"

#include <gtest/gtest.h>

using driver::Process;
using fixture::Medium;
using fixture::ProjectText;

namespace {

const wchar_t kMenu[] = L"Menu\\Menu.exe";

Process StartMenu(const Medium& medium, const std::wstring& arguments = L"") {
    Process menu;
    EXPECT_TRUE(medium.CopyProgram(L"Menu.exe", kMenu));
    EXPECT_TRUE(menu.Start(medium.Path(kMenu), arguments));
    return menu;
}

// The text of the one message box the process shows; closes it with OK and checks that the
// process then ends without showing anything else.
std::wstring TextOfOnlyMessageBox(Process& menu) {
    HWND box = driver::WaitForMessageBox(menu.Id());
    if (!box)
        return L"(no message box)";
    std::wstring text = driver::ControlText(box, 0xFFFF);
    EXPECT_EQ(driver::WindowText(box), L"Menu");
    EXPECT_TRUE(driver::ClickControl(box, IDOK));
    EXPECT_TRUE(menu.WaitForExit(10000)) << "the process goes on after the message";
    return text;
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
    medium.AddUtf16(L"Menu\\START.MENU", ProjectText(L"Plain", L"Plain", 300, 200, L"(0,0,255)"));
    medium.AddUtf16(L"Menu\\RESOURCE\\START.MENU",
                    ProjectText(L"Resource", L"From RESOURCE", 300, 200, L"(0,0,255)"));
    Process menu = StartMenu(medium);
    EXPECT_NE(driver::WaitForWindow(menu.Id(), L"From RESOURCE"), nullptr);
}

TEST(MenuStartup, RootFlagInLowerCaseNamesTheProjectFolder) {
    Medium medium;
    medium.AddUtf16(L"Elsewhere\\START.MENU",
                    ProjectText(L"Root", L"Given by root", 300, 200, L"(0,0,255)"));
    Process menu = StartMenu(medium, L"\"/root=" + medium.Path(L"Elsewhere") + L"\"");
    EXPECT_NE(driver::WaitForWindow(menu.Id(), L"Given by root"), nullptr);
}

TEST(MenuStartup, PlainTextMenuDatLoads) {
    Medium medium;
    medium.AddUtf16(L"Menu\\menu.dat",
                    ProjectText(L"Dat", L"Plain menu.dat", 300, 200, L"(0,0,255)"));
    Process menu = StartMenu(medium);
    EXPECT_NE(driver::WaitForWindow(menu.Id(), L"Plain menu.dat"), nullptr);
}

TEST(MenuStartup, WindowHasThePageSizeTitleAndColourAndEscapeEndsIt) {
    Medium medium;
    medium.AddUtf16(L"Menu\\RESOURCE\\START.MENU",
                    ProjectText(L"Main", L"Sized Window", 412, 287, L"(10,120,200)"));
    Process menu = StartMenu(medium);
    HWND window = driver::WaitForWindow(menu.Id(), L"Sized Window");
    ASSERT_NE(window, nullptr);
    SIZE client = driver::ClientSize(window);
    EXPECT_EQ(client.cx, 412);
    EXPECT_EQ(client.cy, 287);
    EXPECT_TRUE(GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) << "a framed page has a caption";
    for (POINT p : {POINT{1, 1}, POINT{206, 143}, POINT{410, 285}})
        EXPECT_EQ(driver::WaitForClientPixel(window, p.x, p.y, RGB(10, 120, 200)),
                  RGB(10, 120, 200))
            << "at " << p.x << "," << p.y;

    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT outer = driver::WindowRect(window);
    EXPECT_EQ(outer.left, (work.right - work.left - (outer.right - outer.left)) / 2);
    EXPECT_EQ(outer.top, (work.bottom - work.top - (outer.bottom - outer.top)) / 2);

    driver::PostKey(window, VK_ESCAPE);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

TEST(MenuStartup, FramelessPageWithoutObjectsSaysHowToLeave) {
    Medium medium;
    medium.AddUtf16(
        L"Menu\\RESOURCE\\START.MENU",
        ProjectText(L"Main", L"Frameless", 300, 120, L"(255,255,255)", L"BFRAMELESS=1\r\n"));
    Process menu = StartMenu(medium);
    HWND window = driver::WaitForWindow(menu.Id(), L"Frameless");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(GetWindowLongW(window, GWL_STYLE) & WS_CAPTION);
    SIZE client = driver::ClientSize(window);
    EXPECT_EQ(client.cx, 300);
    EXPECT_EQ(client.cy, 120);
    Sleep(300);
    // Dark text pixels in the line at (20, 40), none elsewhere.
    int dark = 0;
    for (int x = 20; x < 200; ++x)
        for (int y = 40; y < 56; ++y)
            dark += GetRValue(driver::ClientPixel(window, x, y)) < 128;
    EXPECT_GT(dark, 50);
    EXPECT_EQ(driver::ClientPixel(window, 150, 100), RGB(255, 255, 255));
    driver::PostKey(window, VK_ESCAPE);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

TEST(MenuStartup, ProjectWithoutMainPageIsReported) {
    // No NAME, or a PAGETYPE the menu does not take: the message names both keys.
    for (const wchar_t* menuSection : {L"", L"[MENU]\r\nNAME=Main\r\nPAGETYPE=UNDEF\r\n"}) {
        Medium medium;
        medium.AddUtf16(L"Menu\\START.MENU",
                        std::wstring(menuSection) + L"[WINDOW]\r\nWIDTH=300\r\n");
        Process menu = StartMenu(medium);
        std::wstring text = TextOfOnlyMessageBox(menu);
        EXPECT_NE(text.find(L"START.MENU"), std::wstring::npos) << text.c_str();
        EXPECT_NE(text.find(L"main page"), std::wstring::npos) << text.c_str();
        EXPECT_NE(text.find(L"NAME"), std::wstring::npos) << text.c_str();
        EXPECT_NE(text.find(L"PAGETYPE"), std::wstring::npos) << text.c_str();
    }
}

TEST(MenuStartup, ReturnWithoutAFocusedButtonClosesTheMenu) {
    Medium medium;
    medium.AddUtf16(L"Menu\\RESOURCE\\START.MENU",
                    ProjectText(L"Main", L"Return page", 300, 200, L"(0,0,0)"));
    Process menu = StartMenu(medium);
    HWND window = driver::WaitForWindow(menu.Id(), L"Return page");
    ASSERT_NE(window, nullptr);
    driver::PostKey(window, VK_RETURN);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

// A MENU.DAT that is an archive cut short is reported as a damaged archive, naming it, rather than
// read as a project text that has no main page.
TEST(MenuStartup, DamagedMenuDatIsReportedAsADamagedArchive) {
    CArchiveWriter writer;
    writer.AddEntry(L"START.MENU", EncodeUtf16LeWithBom(ProjectText(L"Packed", L"Never shown", 300,
                                                                    200, L"(0,0,0)")));
    writer.AddEntry(L"filler.bin", std::vector<uint8_t>(3000, 7));
    std::vector<uint8_t> cut = writer.Write();
    cut.resize(cut.size() / 2);
    Medium medium;
    ASSERT_TRUE(medium.AddFile(L"Menu\\RESOURCE\\MENU.DAT", cut));
    Process menu = StartMenu(medium);
    const std::wstring text = TextOfOnlyMessageBox(menu);
    const std::wstring start = L"ERROR\n\nThe archive \"";
    const std::wstring end = L"\\RESOURCE\\MENU.DAT\" is damaged and cannot be read.";
    EXPECT_EQ(text.rfind(start, 0), 0u) << text;
    EXPECT_TRUE(text.size() > end.size() &&
                text.compare(text.size() - end.size(), end.size(), end) == 0)
        << text;
    EXPECT_EQ(text.find(L"NAME"), std::wstring::npos) << text;
}
