// Buttons that run functions in the real menu: programs really started through the shell (the
// probe records how), messages really shown, the menu really ended.
#include "Driver.h"
#include "Fixture.h"
#include "core/CArchiveWriter.h"

#include <windows.h>

#include <algorithm>

#include <gtest/gtest.h>

using driver::Process;
using fixture::Medium;
using fixture::ProjectText;

namespace {

// A page with one button per link, 40 pixels apart; button n is clicked at (100, 25 + 40 n).
std::wstring PageWithButtons(const std::wstring& title, const std::vector<std::wstring>& links,
                             const std::wstring& language = L"ENGLISH") {
    std::wstring buttons;
    for (size_t n = 0; n < links.size(); ++n) {
        const int top = 10 + 40 * static_cast<int>(n);
        buttons += L"[BUTTON-00" + std::to_wstring(n) + L"]\r\nTYPE=COLOR\r\nPOSITION=(10," +
                   std::to_wstring(top) + L",200," + std::to_wstring(top + 30) +
                   L")\r\nLINK=LINKTEXT=Button\u00A6" + links[n] + L"\r\n";
    }
    std::wstring text = ProjectText(L"Main", title, 400, 300, L"(255,255,255)", buttons);
    text.replace(text.find(L"[MENU]"), 6, L"LANGUAGE=" + language + L"\r\n[MENU]");
    return text;
}

struct RunningMenu {
    Process process;
    HWND window = nullptr;
};

RunningMenu StartMenu(const Medium& medium, const std::wstring& page, const wchar_t* title) {
    RunningMenu menu;
    EXPECT_TRUE(medium.AddUtf16(L"Menu\\RESOURCE\\START.MENU", page));
    EXPECT_TRUE(medium.CopyProgram(L"Menu.exe", L"Menu\\Menu.exe"));
    EXPECT_TRUE(menu.process.Start(medium.Path(L"Menu\\Menu.exe")));
    menu.window = driver::WaitForWindow(menu.process.Id(), title);
    EXPECT_NE(menu.window, nullptr);
    return menu;
}

void ClickButton(const RunningMenu& menu, int n) {
    driver::PostClick(menu.window, 100, 25 + 40 * n);
}

// The text of the message box the menu shows next; the box is closed with OK.
std::wstring NextMessageText(const RunningMenu& menu) {
    HWND box = driver::WaitForMessageBox(menu.process.Id());
    if (!box)
        return L"(no message box)";
    std::wstring text = driver::ControlText(box, 0xFFFF);
    EXPECT_EQ(driver::WindowText(box), L"Menu") << "the caption of every message box";
    EXPECT_TRUE(driver::ClickControl(box, IDOK));
    for (int i = 0; i < 100 && IsWindow(box); ++i)
        Sleep(50); // gone before the next one is looked for
    return text;
}

void CloseMenu(RunningMenu& menu) {
    driver::PostKey(menu.window, VK_ESCAPE);
    EXPECT_TRUE(menu.process.WaitForExit(10000));
}

} // namespace

TEST(MenuFunctions, StartExeQuotesAngleBracketsAndStartsInTheProgramsFolder) {
    Medium medium;
    ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"Menu\\Tools\\probe.exe"));
    RunningMenu menu = StartMenu(
        medium,
        PageWithButtons(L"Start", {L"FUNC=STARTEXE\u00A6EXE_FILE=%CURRENTDIR%\\Tools\\probe.exe"
                                   L"\u00A6PARAM_FILE=/open <%CURRENTDIR%\\Docs\\read me.txt>"
                                   L" /note=a<BR>b\u00A6"}),
        L"Start");
    ClickButton(menu, 0);
    const std::wstring log = fixture::WaitForProbeLog(medium.Path(L"Menu\\Tools\\probe.exe.log"));
    EXPECT_NE(log.find(L"/open \"" + medium.Path(L"Menu\\Docs\\read me.txt") + L"\" /note=a<BR>b"),
              std::wstring::npos)
        << log;
    EXPECT_NE(log.find(L"cwd=" + medium.Path(L"Menu\\Tools") + L"\r\n"), std::wstring::npos) << log;
    CloseMenu(menu);
}

TEST(MenuFunctions, ExitStartsItsProgramAndEndsTheMenu) {
    Medium medium;
    ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"Menu\\probe.exe"));
    RunningMenu menu = StartMenu(
        medium,
        PageWithButtons(L"Exit", {L"FUNC=EXIT\u00A6EXE_FILE=%CURRENTDIR%\\probe.exe\u00A6"}),
        L"Exit");
    ClickButton(menu, 0);
    EXPECT_TRUE(menu.process.WaitForExit(15000));
    EXPECT_NE(fixture::WaitForProbeLog(medium.Path(L"Menu\\probe.exe.log")), L"");
}

TEST(MenuFunctions, MessagesOfTheDispatcher) {
    Medium medium;
    medium.AddAnsi(L"Menu\\odd.unknownext", "no program opens this");
    RunningMenu menu = StartMenu(
        medium,
        PageWithButtons(L"Messages",
                        {L"FUNC=MESSAGEBOX\u00A6PARAM_FILE=First line<BR>Second line\u00A6",
                         L"FUNC=MINIMIZE\u00A6",
                         L"FUNC=OPENDOC\u00A6DOC_FILE=%CURRENTDIR%\\missing.pdf\u00A6"
                         L"ERROR_FILE=%INTERN%\u00A6",
                         L"FUNC=OPENDOC\u00A6DOC_FILE=%CURRENTDIR%\\odd.unknownext\u00A6"
                         L"ERROR_FILE=%INTERN%\u00A6"}),
        L"Messages");
    ClickButton(menu, 0);
    EXPECT_EQ(NextMessageText(menu), L"First line\nSecond line");
    ClickButton(menu, 1);
    EXPECT_EQ(NextMessageText(menu),
              L"This button is not linked to a function.\n"
              L"Die Schaltfl\u00E4che ist mit keiner Funktion verkn\u00FCpft.");
    ClickButton(menu, 2);
    EXPECT_EQ(NextMessageText(menu),
              L"Error\n\nThe file: \n\"" + medium.Path(L"Menu\\missing.pdf") + L"\"\ndo not exist");
    ClickButton(menu, 3);
    EXPECT_EQ(NextMessageText(menu),
              L"Error\n\nFile: \n\"" + medium.Path(L"Menu\\odd.unknownext") +
                  L"\"\n cannot be opened.\nSystem error:\n\"There is no application associated "
                  L"with the given file name extension\"");
    CloseMenu(menu);
}

TEST(MenuFunctions, GermanProjectShowsTheGermanFileMessages) {
    Medium medium;
    RunningMenu menu =
        StartMenu(medium,
                  PageWithButtons(L"Meldungen",
                                  {L"FUNC=OPENDOC\u00A6DOC_FILE=%CURRENTDIR%\\fehlt.pdf\u00A6"
                                   L"ERROR_FILE=%INTERN%\u00A6"},
                                  L"GERMAN"),
                  L"Meldungen");
    ClickButton(menu, 0);
    EXPECT_EQ(NextMessageText(menu), L"Fehler\n\nDie Datei: \n\"" +
                                         medium.Path(L"Menu\\fehlt.pdf") + L"\"\n existiert nicht");
    CloseMenu(menu);
}

TEST(MenuFunctions, UnpackToTheTemporaryFolderStartsTheUnpackedSetup) {
    Medium medium;
    const std::string probe = fixture::ReadBytes(fixture::BinFolder() + L"\\probe.exe");
    ASSERT_FALSE(probe.empty());
    CArchiveWriter writer;
    writer.AddEntry(L"setup.exe", std::vector<uint8_t>(probe.begin(), probe.end()));
    writer.AddEntry(L"readme.txt", std::vector<uint8_t>(400, 'x'));
    ASSERT_TRUE(medium.AddFile(L"Menu\\Setup.miroar", writer.Write()));
    const std::wstring log = medium.Path(L"setup-probe.log");
    SetEnvironmentVariableW(L"PROBE_LOG", log.c_str()); // inherited by the menu and the probe
    RunningMenu menu = StartMenu(
        medium,
        PageWithButtons(L"Unpack", {L"FUNC=UNPACK\u00A6DOC_FILE=%CURRENTDIR%\\Setup.miroar\u00A6"
                                    L"PARAM_FILE=/Target=TMP <%CURRENTDIR%\\Setup.miroar?setup.exe>"
                                    L"\u00A6"}),
        L"Unpack");
    SetEnvironmentVariableW(L"PROBE_LOG", nullptr);
    ClickButton(menu, 0);
    const std::wstring record = fixture::WaitForProbeLog(log);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    wchar_t longTemp[MAX_PATH];
    GetLongPathNameW(temp, longTemp, MAX_PATH);
    const std::wstring tqv = std::wstring(longTemp) + L"TQV";
    EXPECT_NE(record.find(L"cwd=" + tqv + L"\r\n"), std::wstring::npos) << record;
    EXPECT_NE(record.find(L"setup.exe"), std::wstring::npos) << record;
    EXPECT_NE(GetFileAttributesW((tqv + L"\\readme.txt").c_str()), INVALID_FILE_ATTRIBUTES)
        << "the whole archive is unpacked";
    DeleteFileW((tqv + L"\\setup.exe").c_str());
    DeleteFileW((tqv + L"\\readme.txt").c_str());
    CloseMenu(menu);
}

TEST(MenuFunctions, ListBoxRunsTheButtonsLinkOnTheChosenFile) {
    Medium medium;
    ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"Menu\\probe.exe"));
    for (const wchar_t* name : {L"b.txt", L"a.txt", L"c.txt", L"skip.pdf"})
        medium.AddAnsi(std::wstring(L"Menu\\Docs\\") + name, "text");
    const std::wstring log = medium.Path(L"list-probe.log");
    SetEnvironmentVariableW(L"PROBE_LOG", log.c_str());
    std::wstring page =
        PageWithButtons(L"List", {L"FUNC=STARTEXE\u00A6EXE_FILE=%CURRENTDIR%\\probe.exe\u00A6"
                                  L"PARAM_FILE=<%LISTBOX%>\u00A6"});
    page += L"OPTION=LISTBOX\r\nLISTBOX=POSITION=(210,10,390,200)\u00B6"
            L"FOLDER=%CURRENTDIR%\\Docs\u00B6FILETYPE=*.txt\u00B6\r\n";
    RunningMenu menu = StartMenu(medium, page, L"List");
    SetEnvironmentVariableW(L"PROBE_LOG", nullptr);

    // The first file is selected from the start: the button works on it at once.
    ClickButton(menu, 0);
    std::wstring record = fixture::WaitForProbeLog(log);
    EXPECT_NE(record.find(L"\"" + medium.Path(L"Menu\\Docs\\a.txt") + L"\""), std::wstring::npos)
        << record;
    DeleteFileW(log.c_str());

    // A double click on the third line runs the link on that file.
    HWND list = GetDlgItem(menu.window, 4910);
    ASSERT_NE(list, nullptr);
    const int line = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    const LPARAM point = MAKELPARAM(20, line * 2 + line / 2);
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageW(list, WM_LBUTTONUP, 0, point);
    PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    PostMessageW(list, WM_LBUTTONUP, 0, point);
    record = fixture::WaitForProbeLog(log);
    EXPECT_NE(record.find(L"\"" + medium.Path(L"Menu\\Docs\\c.txt") + L"\""), std::wstring::npos)
        << record;
    CloseMenu(menu);
}

TEST(MenuFunctions, PopupMenuItemsRunTheirOwnLinks) {
    Medium medium;
    ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"Menu\\probe.exe"));
    const std::wstring log = medium.Path(L"popup-probe.log");
    SetEnvironmentVariableW(L"PROBE_LOG", log.c_str());
    std::wstring page = PageWithButtons(L"Popup", {L"FUNC=UNDEF\u00A6"});
    page += L"OPTION=POPUPMENU\r\n"
            L"Item-00=TEXT=First\u00B6FUNC=STARTEXE\u00B6EXE_FILE=%CURRENTDIR%\\probe.exe\u00B6"
            L"PARAM_FILE=first\u00B6\r\n"
            L"Item-04=TEXT=Second\u00B6FUNC=STARTEXE\u00B6EXE_FILE=%CURRENTDIR%\\probe.exe\u00B6"
            L"PARAM_FILE=second\u00B6\r\n";
    RunningMenu menu = StartMenu(medium, page, L"Popup");
    SetEnvironmentVariableW(L"PROBE_LOG", nullptr);
    ClickButton(menu, 0);
    Sleep(500); // the menu opens under the button
    driver::PostKey(menu.window, VK_DOWN);
    driver::PostKey(menu.window, VK_DOWN);
    driver::PostKey(menu.window, VK_RETURN);
    const std::wstring record = fixture::WaitForProbeLog(log);
    EXPECT_NE(record.find(L"second"), std::wstring::npos) << record;
    EXPECT_EQ(record.find(L"first"), std::wstring::npos) << record;
    CloseMenu(menu);
}

namespace {

// A top-level window of the process other than the given ones.
HWND WaitForOtherWindow(DWORD process, const std::vector<HWND>& known) {
    for (int i = 0; i < 200; ++i) {
        for (HWND window : driver::WindowsOf(process))
            if (std::find(known.begin(), known.end(), window) == known.end())
                return window;
        Sleep(50);
    }
    return nullptr;
}

} // namespace

TEST(MenuFunctions, CopyApplicationAsksForTheDestinationThenStartsTheCopyProgram) {
    Medium medium;
    ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"Menu\\MIRO-FILECOPY.EXE"));
    medium.AddAnsi(L"Menu\\Tool\\tool.exe", "not really a program");
    const std::wstring log = medium.Path(L"copy-probe.log");
    SetEnvironmentVariableW(L"PROBE_LOG", log.c_str());
    // The button's own OPTION wins over its link's, so the designer's tool writes it there.
    RunningMenu menu = StartMenu(
        medium,
        PageWithButtons(L"Copy",
                        {L"FUNC=STARTEXE\u00A6EXE_FILE=%CURRENTDIR%\\MIRO-FILECOPY.EXE"
                         L"\u00A6PARAM_FILE=/SRC=<%CURRENTDIR%\\Tool>"
                         L" /DST=%USER% /RUN=<%CURRENTDIR%\\Tool\\tool.exe> /SILENT\u00A6"}) +
            L"OPTION=COPYAPP\r\n",
        L"Copy");
    SetEnvironmentVariableW(L"PROBE_LOG", nullptr);
    ClickButton(menu, 0);
    HWND dialog = driver::WaitForWindow(menu.process.Id(), L"Setup - Copy files to the PC");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ControlText(dialog, 1000), medium.Path(L"Menu\\Tool"));
    EXPECT_EQ(driver::ControlText(dialog, 1002), L"") << "the user must choose";

    // The system's folder browser opens at "C:\"; its OK takes that folder.
    driver::ClickControl(dialog, 1001);
    HWND browser = WaitForOtherWindow(menu.process.Id(), {menu.window, dialog});
    ASSERT_NE(browser, nullptr);
    Sleep(300);
    driver::ClickControl(browser, IDOK);
    for (int i = 0; i < 100 && driver::ControlText(dialog, 1002).empty(); ++i)
        Sleep(50);
    EXPECT_EQ(driver::ControlText(dialog, 1002), L"C:\\");
    driver::ClickControl(dialog, IDOK);

    const std::wstring record = fixture::WaitForProbeLog(log);
    // The run path inside the source becomes the same path inside the destination; the other
    // switches follow as they were, with the blanks the three switches leave behind.
    EXPECT_NE(record.find(L"/SRC=\"" + medium.Path(L"Menu\\Tool") +
                          L"\" /DST=\"C:\\\" /RUN=\"C:\\\\tool.exe\"    /SILENT"),
              std::wstring::npos)
        << record;
    EXPECT_NE(record.find(L"cwd=" + medium.Path(L"Menu") + L"\r\n"), std::wstring::npos) << record;
    CloseMenu(menu);
}

TEST(MenuFunctions, ImageViewerTakesItsSizeFromTheSizingText) {
    Medium medium;
    medium.AddFile(L"Menu\\pic.bmp", fixture::PlainBmp(100, 50, RGB(200, 0, 0)));
    RunningMenu menu = StartMenu(
        medium,
        PageWithButtons(L"Pictures", {L"FUNC=IMAGE_VIEWER\u00A6DOC_FILE=%CURRENTDIR%\\pic.bmp\u00A6"
                                      L"PARAM_FILE=SIZETYPE=2;WIDTH=300;HEIGHT=200;"
                                      L"BGCOLOR=(255,255,255)\u00A6"}),
        L"Pictures");
    ClickButton(menu, 0);
    HWND viewer = driver::WaitForWindow(menu.process.Id(), L"Image Viewer");
    ASSERT_NE(viewer, nullptr);
    const SIZE client = driver::ClientSize(viewer);
    EXPECT_EQ(client.cx, 300);
    EXPECT_EQ(client.cy, 200);
    EXPECT_EQ(driver::WaitForClientPixel(viewer, 150, 100, RGB(200, 0, 0)), RGB(200, 0, 0))
        << "the picture, centred";
    EXPECT_EQ(driver::ClientPixel(viewer, 5, 5), RGB(255, 255, 255));
    EXPECT_EQ(driver::ClientPixel(viewer, 150, 70), RGB(255, 255, 255)) << "and not enlarged";
    driver::PostKey(viewer, VK_ESCAPE);
    for (int i = 0; i < 100 && IsWindow(viewer); ++i)
        Sleep(50);
    CloseMenu(menu);
}

TEST(MenuFunctions, AProtectedArchiveOpensWithTheMenuPassword) {
    Medium medium;
    const std::string probe = fixture::ReadBytes(fixture::BinFolder() + L"\\probe.exe");
    CArchiveWriter writer;
    writer.AddEntry(L"Tool.exe", std::vector<uint8_t>(probe.begin(), probe.end()));
    ASSERT_TRUE(medium.AddFile(L"Menu\\Protected.miroar", writer.Write(L"secret1")));
    const std::wstring log = medium.Path(L"protected-probe.log");
    SetEnvironmentVariableW(L"PROBE_LOG", log.c_str());
    std::wstring page = PageWithButtons(
        L"Protected",
        {L"FUNC=STARTEXE\u00A6EXE_FILE=%CURRENTDIR%\\Protected.miroar?Tool.exe\u00A6"});
    // The code of "secret1": the password that opens the menu opens the archive as well.
    page += L"[ACCESS]\r\nPASSWORD_EN=1\r\nPASSWORD=07-0000000695-1407212456\r\n";
    ASSERT_TRUE(medium.AddUtf16(L"Menu\\RESOURCE\\START.MENU", page));
    ASSERT_TRUE(medium.CopyProgram(L"Menu.exe", L"Menu\\Menu.exe"));
    RunningMenu menu;
    ASSERT_TRUE(menu.process.Start(medium.Path(L"Menu\\Menu.exe")));
    SetEnvironmentVariableW(L"PROBE_LOG", nullptr);
    HWND password = driver::WaitForWindow(menu.process.Id(), L"Password");
    ASSERT_NE(password, nullptr);
    SendMessageW(GetDlgItem(password, 1006), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"secret1"));
    driver::ClickControl(password, IDOK);
    menu.window = driver::WaitForWindow(menu.process.Id(), L"Protected");
    ASSERT_NE(menu.window, nullptr);
    ClickButton(menu, 0);
    const std::wstring record = fixture::WaitForProbeLog(log);
    EXPECT_NE(record.find(L"TQV\\tool.exe"), std::wstring::npos) << record;
    EXPECT_EQ(driver::WaitForWindow(menu.process.Id(), L"Password", 200), nullptr)
        << "no second question";
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    wchar_t longTemp[MAX_PATH];
    GetLongPathNameW(temp, longTemp, MAX_PATH);
    DeleteFileW((std::wstring(longTemp) + L"TQV\\tool.exe").c_str());
    CloseMenu(menu);
}
