// Buttons that run functions in the real menu: programs really started through the shell (the
// probe records how), messages really shown, the menu really ended.
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"
#include "Steps.h"
#include "archive/CArchiveWriter.h"
#include "base/Text.h"

#include <windows.h>

#include <algorithm>

#include <gtest/gtest.h>

using fixture::Medium;
using fixture::ProbeLogTo;
using fixture::ProjectText;
using steps::CloseMenu;
using steps::OpenMenuOnPage;
using steps::RunningMenu;

namespace {

// A page with one button per link, 40 pixels apart; button n is clicked at (100, 25 + 40 n).
std::wstring PageWithButtons(const std::wstring& title, const std::vector<std::wstring>& links,
                             const std::wstring& language = L"ENGLISH") {
    std::wstring buttons;
    for (size_t n = 0; n < links.size(); ++n) {
        // Button 2, for example, reaches from 90 to 120, so the click at 25 + 40 * 2 = 105 falls
        // on its middle. The page is 300 high: button 6 (250 to 280) is the last that fits.
        const int top = 10 + 40 * static_cast<int>(n);
        buttons += fixture::ButtonSection(static_cast<int>(n), 10, top, 200, top + 30, L"",
                                          L"LINK=LINKTEXT=Button\u00A6" + links[n] + L"\r\n");
    }
    std::wstring text = ProjectText(L"Main", title, 400, 300, L"(255,255,255)", buttons);
    // The 6 is the length of "[MENU]", which the new text writes again after the language line. A
    // page without that section would make replace throw std::out_of_range, so a test cannot go on
    // with the language missing.
    text.replace(text.find(L"[MENU]"), 6, L"LANGUAGE=" + language + L"\r\n[MENU]");
    return text;
}

// The menu on the page; the probes it starts (and what they start) write their record to the log.
RunningMenu OpenMenuRecordingTo(const std::wstring& log, const Medium& medium,
                                const std::wstring& page, const wchar_t* title) {
    // This has to be a named local: it lives until the menu has been started and the result is
    // built, while an unnamed temporary would be gone before the next statement ran.
    const ProbeLogTo probeLog(log);
    return OpenMenuOnPage(medium, page, title);
}

// The click does not tell what it caused. Each test waits afterwards for something visible
// outside: a message box, a window, the probe's log or the end of the process.
void ClickButton(const RunningMenu& menu, int n) {
    driver::PostClick(menu.window, 100, 25 + 40 * n);
}

// The text of the message box the menu shows next; the box is closed with OK.
std::wstring NextMessageText(const RunningMenu& menu) {
    const steps::ClosedBox box = steps::CloseMessageBox(menu.process.Id());
    // Without a box there is no caption to compare; the missing box then shows in the text that
    // the caller checks.
    if (box.shown)
        EXPECT_EQ(box.caption, L"Menu") << "the caption of every message box";
    return box.text;
}

// The menu's folder for unpacked and extracted files, in the temporary folder.
std::wstring TqvFolder() {
    // The temporary folder may be given in its short 8.3 form. The long form is needed because
    // tests look for this path inside the text the probe records. GetTempPathW ends its result
    // with a backslash, so "TQV" is added without one.
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    wchar_t longTemp[MAX_PATH];
    GetLongPathNameW(temp, longTemp, MAX_PATH);
    return std::wstring(longTemp) + L"TQV";
}

} // namespace

// The parameter text holds two kinds of angle brackets: the pair around the path must become
// quotes, which keep "read me.txt" together as one argument, while <BR> must pass unchanged. The
// document itself is not created, as only the command line counts here.
TEST(MenuFunctions, StartExeQuotesAngleBracketsAndStartsInTheProgramsFolder) {
    Medium medium;
    ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"Menu\\Tools\\probe.exe"));
    RunningMenu menu = OpenMenuOnPage(
        medium,
        PageWithButtons(L"Start", {L"FUNC=STARTEXE\u00A6EXE_FILE=%CURRENTDIR%\\Tools\\probe.exe"
                                   L"\u00A6PARAM_FILE=/open <%CURRENTDIR%\\Docs\\read me.txt>"
                                   L" /note=a<BR>b\u00A6"}),
        L"Start");
    ClickButton(menu, 0);
    // No log is set for this menu, so the probe writes beside itself, under its own name with
    // ".log" added.
    const std::wstring log = fixture::WaitForProbeLog(medium.Path(L"Menu\\Tools\\probe.exe.log"));
    EXPECT_NE(log.find(L"/open \"" + medium.Path(L"Menu\\Docs\\read me.txt") + L"\" /note=a<BR>b"),
              std::wstring::npos)
        << log;
    // The line end belongs to the search: without it a deeper folder that merely begins with this
    // path would match too.
    EXPECT_NE(log.find(L"cwd=" + medium.Path(L"Menu\\Tools") + L"\r\n"), std::wstring::npos) << log;
    CloseMenu(menu);
}

TEST(MenuFunctions, ExitStartsItsProgramAndEndsTheMenu) {
    Medium medium;
    ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"Menu\\probe.exe"));
    RunningMenu menu = OpenMenuOnPage(
        medium,
        PageWithButtons(L"Exit", {L"FUNC=EXIT\u00A6EXE_FILE=%CURRENTDIR%\\probe.exe\u00A6"}),
        L"Exit");
    ClickButton(menu, 0);
    // The menu has to end by itself, so no CloseMenu follows. The log is read after that, which
    // shows that the program's start does not depend on the menu staying open.
    EXPECT_TRUE(menu.process.WaitForExit(15000));
    EXPECT_NE(fixture::WaitForProbeLog(medium.Path(L"Menu\\probe.exe.log")), L"");
}

// Four links on one page lead to four different messages. Each box is read and closed before the
// next click, so a text cannot be taken for that of another button.
TEST(MenuFunctions, MessagesOfTheDispatcher) {
    Medium medium;
    // This file exists, so opening it gets past the check for a missing file and fails only in the
    // system, for want of a program. Button 2 names a file that does not exist and covers the
    // other message.
    medium.AddAnsi(L"Menu\\odd.unknownext", "no program opens this");
    RunningMenu menu = OpenMenuOnPage(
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
    // In a message <BR> becomes a line break, unlike in the parameters of a started program, where
    // it stays as written.
    EXPECT_EQ(NextMessageText(menu), L"First line\nSecond line");
    ClickButton(menu, 1);
    // MINIMIZE counts as no function here. This message comes in both languages at once, although
    // the project is English.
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

// The same kind of link as the missing document in the English test; the LANGUAGE line of the page
// is what turns the wording German.
TEST(MenuFunctions, GermanProjectShowsTheGermanFileMessages) {
    Medium medium;
    RunningMenu menu =
        OpenMenuOnPage(medium,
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

// The probe is packed under the name setup.exe, so the unpacked setup reports for itself where it
// was started. In the link, "Setup.miroar?setup.exe" names a member inside the archive, and
// /Target=TMP sends the files to the TQV folder.
TEST(MenuFunctions, UnpackToTheTemporaryFolderStartsTheUnpackedSetup) {
    Medium medium;
    const std::string probe = fixture::ReadBytes(fixture::BinFolder() + L"\\probe.exe");
    // An unreadable probe would be packed as an empty setup.exe, and the test would fail much
    // later, waiting for a log.
    ASSERT_FALSE(probe.empty());
    CArchiveWriter writer;
    writer.AddEntry(L"setup.exe", std::vector<uint8_t>(probe.begin(), probe.end()));
    // The link does not mention this entry, so finding it on disk shows that more than the started
    // member was unpacked.
    writer.AddEntry(L"readme.txt", std::vector<uint8_t>(400, 'x'));
    ASSERT_TRUE(medium.AddFile(L"Menu\\Setup.miroar", writer.Write()));
    // The log goes to the medium because the probe runs from the TQV folder, and a log beside it
    // would be left there.
    const std::wstring log = medium.Path(L"setup-probe.log");
    RunningMenu menu = OpenMenuRecordingTo(
        log, medium,
        PageWithButtons(L"Unpack", {L"FUNC=UNPACK\u00A6DOC_FILE=%CURRENTDIR%\\Setup.miroar\u00A6"
                                    L"PARAM_FILE=/Target=TMP <%CURRENTDIR%\\Setup.miroar?setup.exe>"
                                    L"\u00A6"}),
        L"Unpack");
    ClickButton(menu, 0);
    const std::wstring record = fixture::WaitForProbeLog(log);
    const std::wstring tqv = TqvFolder();
    EXPECT_NE(record.find(L"cwd=" + tqv + L"\r\n"), std::wstring::npos) << record;
    EXPECT_NE(record.find(L"setup.exe"), std::wstring::npos) << record;
    EXPECT_NE(GetFileAttributesW((tqv + L"\\readme.txt").c_str()), INVALID_FILE_ATTRIBUTES)
        << "the whole archive is unpacked";
    // The TQV folder lies outside the medium and outlasts the test. A readme.txt left there would
    // let the next run's check pass without any unpacking.
    DeleteFileW((tqv + L"\\setup.exe").c_str());
    DeleteFileW((tqv + L"\\readme.txt").c_str());
    CloseMenu(menu);
}

// The files are created as b, a, c, yet the list must show them as a, b, c: the first line is
// a.txt and the third c.txt. The *.txt filter has to keep skip.pdf out.
TEST(MenuFunctions, ListBoxRunsTheButtonsLinkOnTheChosenFile) {
    Medium medium;
    ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"Menu\\probe.exe"));
    for (const wchar_t* name : {L"b.txt", L"a.txt", L"c.txt", L"skip.pdf"})
        medium.AddAnsi(std::wstring(L"Menu\\Docs\\") + name, "text");
    const std::wstring log = medium.Path(L"list-probe.log");
    std::wstring page =
        PageWithButtons(L"List", {L"FUNC=STARTEXE\u00A6EXE_FILE=%CURRENTDIR%\\probe.exe\u00A6"
                                  L"PARAM_FILE=<%LISTBOX%>\u00A6"});
    page += L"OPTION=LISTBOX\r\nLISTBOX=POSITION=(210,10,390,200)\u00B6"
            L"FOLDER=%CURRENTDIR%\\Docs\u00B6FILETYPE=*.txt\u00B6\r\n";
    RunningMenu menu = OpenMenuRecordingTo(log, medium, page, L"List");

    // The first file is selected from the start: the button works on it at once.
    ClickButton(menu, 0);
    std::wstring record = fixture::WaitForProbeLog(log);
    EXPECT_NE(record.find(L"\"" + medium.Path(L"Menu\\Docs\\a.txt") + L"\""), std::wstring::npos)
        << record;
    // Without this the second wait could find the record of the first start and return it at once.
    DeleteFileW(log.c_str());

    // A double click on the third line runs the link on that file.
    HWND list = GetDlgItem(menu.window, 4910);
    ASSERT_NE(list, nullptr);
    const int line = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    const LPARAM point = MAKELPARAM(20, line * 2 + line / 2);
    // These four messages in this order are what Windows sends for a real double click: the first
    // press selects the line, the double click message then makes the list box report it. Posting
    // keeps them in order.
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
    // The button's own link has no function to run; the click opens the popup menu, and the chosen
    // item brings its own link. The items are numbered 00 and 04, and the gap adds no line: two
    // presses of Down reach the second.
    std::wstring page = PageWithButtons(L"Popup", {L"FUNC=UNDEF\u00A6"});
    page += L"OPTION=POPUPMENU\r\n"
            L"Item-00=TEXT=First\u00B6FUNC=STARTEXE\u00B6EXE_FILE=%CURRENTDIR%\\probe.exe\u00B6"
            L"PARAM_FILE=first\u00B6\r\n"
            L"Item-04=TEXT=Second\u00B6FUNC=STARTEXE\u00B6EXE_FILE=%CURRENTDIR%\\probe.exe\u00B6"
            L"PARAM_FILE=second\u00B6\r\n";
    RunningMenu menu = OpenMenuRecordingTo(log, medium, page, L"Popup");
    ClickButton(menu, 0);
    // The keys must not arrive before the popup menu is open, or the page would take them instead
    // of the menu.
    Sleep(500); // the menu opens under the button
    driver::PostKey(menu.window, VK_DOWN);
    driver::PostKey(menu.window, VK_DOWN);
    driver::PostKey(menu.window, VK_RETURN);
    const std::wstring record = fixture::WaitForProbeLog(log);
    EXPECT_NE(record.find(L"second"), std::wstring::npos) << record;
    // The parameter of the other item must be absent: the record has to come from the chosen item
    // alone.
    EXPECT_EQ(record.find(L"first"), std::wstring::npos) << record;
    CloseMenu(menu);
}

namespace {

// A top-level window of the process other than the given ones.
HWND WaitForOtherWindow(DWORD process, const std::vector<HWND>& known) {
    // Looks 200 times, 50 ms apart, so for about ten seconds, and then gives nullptr. Whatever
    // window is not in the list counts as the new one, so the caller must name every window that
    // is already open.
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
    // The probe stands in under the copy program's name: it records the command line it is given,
    // and nothing is copied.
    ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"Menu\\MIRO-FILECOPY.EXE"));
    // The tool only has to be there as part of the source folder; the test does not start it.
    medium.AddAnsi(L"Menu\\Tool\\tool.exe", "not really a program");
    const std::wstring log = medium.Path(L"copy-probe.log");
    // The button's own OPTION wins over its link's, so the designer's tool writes it there.
    RunningMenu menu = OpenMenuRecordingTo(
        log, medium,
        PageWithButtons(L"Copy",
                        {L"FUNC=STARTEXE\u00A6EXE_FILE=%CURRENTDIR%\\MIRO-FILECOPY.EXE"
                         L"\u00A6PARAM_FILE=/SRC=<%CURRENTDIR%\\Tool>"
                         L" /DST=%USER% /RUN=<%CURRENTDIR%\\Tool\\tool.exe> /SILENT\u00A6"}) +
            L"OPTION=COPYAPP\r\n",
        L"Copy");
    ClickButton(menu, 0);
    HWND dialog = driver::WaitForWindow(menu.process.Id(), L"Setup - Copy files to the PC");
    ASSERT_NE(dialog, nullptr);
    // The source field is filled from the link's /SRC switch, with the angle brackets gone. %USER%
    // as /DST leaves the destination field open.
    EXPECT_EQ(driver::ControlText(dialog, 1000), medium.Path(L"Menu\\Tool"));
    EXPECT_EQ(driver::ControlText(dialog, 1002), L"") << "the user must choose";

    // The system's folder browser opens at "C:\"; its OK takes that folder.
    driver::ClickControl(dialog, 1001);
    // The menu and the dialog are both listed as known; if one were left out, it would be returned
    // at once in place of the folder browser.
    HWND browser = WaitForOtherWindow(menu.process.Id(), {menu.window, dialog});
    ASSERT_NE(browser, nullptr);
    Sleep(300);
    driver::ClickControl(browser, IDOK);
    // The dialog takes over the folder some time after the click on OK. The loop waits about five
    // seconds at most and does not fail by itself; the check after it reports a field that stayed
    // empty.
    for (int i = 0; i < 100 && driver::ControlText(dialog, 1002).empty(); ++i)
        Sleep(50);
    EXPECT_EQ(driver::ControlText(dialog, 1002), L"C:\\");
    driver::ClickControl(dialog, IDOK);

    // The destination "C:\" ends in a backslash and the rest of the run path, "\tool.exe", begins
    // with one, so the record has two in a row. Of the four blanks before /SILENT, three stood
    // between the switches in the link and one more sets the rest off from /RUN.
    const std::wstring record = fixture::WaitForProbeLog(log);
    // The run path inside the source becomes the same path inside the destination; the other
    // switches follow as they were, with the blanks the three switches leave behind.
    EXPECT_NE(record.find(L"/SRC=\"" + medium.Path(L"Menu\\Tool") +
                          L"\" /DST=\"C:\\\" /RUN=\"C:\\\\tool.exe\"    /SILENT"),
              std::wstring::npos)
        << record;
    // The copy program starts in its own folder, Menu, and not in the source or the destination.
    EXPECT_NE(record.find(L"cwd=" + medium.Path(L"Menu") + L"\r\n"), std::wstring::npos) << record;
    CloseMenu(menu);
}

TEST(MenuFunctions, ImageViewerTakesItsSizeFromTheSizingText) {
    Medium medium;
    // At 100 by 50 the picture is smaller than the window of 300 by 200, so its place and its size
    // can both be told from single pixels.
    medium.AddFile(L"Menu\\pic.bmp", fixture::PlainBmp(100, 50, RGB(200, 0, 0)));
    RunningMenu menu = OpenMenuOnPage(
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
    // Centred, the picture covers x from 100 to 199 and y from 75 to 124, so this point is its
    // middle. Waiting here for the picture to be painted lets the next two pixels be read without
    // a wait.
    EXPECT_EQ(driver::WaitForClientPixel(viewer, 150, 100, RGB(200, 0, 0)), RGB(200, 0, 0))
        << "the picture, centred";
    EXPECT_EQ(driver::ClientPixel(viewer, 5, 5), RGB(255, 255, 255));
    // Five pixels above the picture's top edge at 75. Enlarged to the window's width, the picture
    // would be 150 high, reach from 25 to 175 and cover this point.
    EXPECT_EQ(driver::ClientPixel(viewer, 150, 70), RGB(255, 255, 255)) << "and not enlarged";
    // The viewer belongs to the menu's process, so it is closed and gone before the menu itself is
    // told to close.
    driver::PostKey(viewer, VK_ESCAPE);
    driver::WaitUntilGone(viewer, 5000);
    CloseMenu(menu);
}

TEST(MenuFunctions, AProtectedArchiveOpensWithTheMenuPassword) {
    Medium medium;
    const std::string probe = fixture::ReadBytes(fixture::BinFolder() + L"\\probe.exe");
    CArchiveWriter writer;
    writer.AddEntry(L"Tool.exe", std::vector<uint8_t>(probe.begin(), probe.end()));
    // The archive is written with the same password that opens the menu later; that match is what
    // spares the user a second question.
    ASSERT_TRUE(medium.AddFile(L"Menu\\Protected.miroar", writer.Write(L"secret1")));
    const std::wstring log = medium.Path(L"protected-probe.log");
    std::wstring page = PageWithButtons(
        L"Protected",
        {L"FUNC=STARTEXE\u00A6EXE_FILE=%CURRENTDIR%\\Protected.miroar?Tool.exe\u00A6"});
    // The code of "secret1": the password that opens the menu opens the archive as well.
    page += L"[ACCESS]\r\nPASSWORD_EN=1\r\nPASSWORD=07-0000000695-1407212456\r\n";
    // The page is written and the menu started in separate steps, because the password has to be
    // entered before the window with the page's title appears.
    ASSERT_TRUE(medium.AddUtf16(fixture::kStartPage, page));
    RunningMenu menu;
    {
        // The log setting is needed only while the menu is being started; the block ends it before
        // the password is entered.
        const ProbeLogTo probeLog(log);
        menu.process = steps::StartMenu(medium);
    }
    ASSERT_TRUE(steps::EnterPassword(menu.process.Id(), L"secret1"));
    menu.window = driver::WaitForWindow(menu.process.Id(), L"Protected");
    ASSERT_NE(menu.window, nullptr);
    ClickButton(menu, 0);
    const std::wstring record = fixture::WaitForProbeLog(log);
    // The entry is called "Tool.exe" but the started file is expected in lower case; find tells
    // the two apart.
    EXPECT_NE(record.find(L"TQV\\tool.exe"), std::wstring::npos) << record;
    // The probe has already reported by now, so the archive has been opened and a question would
    // have come before this. A wait of 200 ms is therefore enough.
    EXPECT_EQ(driver::WaitForWindow(menu.process.Id(), L"Password", 200), nullptr)
        << "no second question";
    DeleteFileW((TqvFolder() + L"\\tool.exe").c_str());
    CloseMenu(menu);
}

namespace {

// The name ExtractToTemp gives a file of today.
std::wstring TodaysTqvFile(const std::wstring& fileName) {
    // Year, month and day take two digits each, in local time: the ninth of April 2031 gives
    // "RES-310409_" before the file name.
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t stamp[16];
    swprintf(stamp, 16, L"%02d%02d%02d", now.wYear % 100, now.wMonth, now.wDay);
    return TqvFolder() + L"\\RES-" + stamp + L"_" + fileName;
}

// A probe started from the file a moment ago may still be ending: it is tried for a while.
bool WriteBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int i = 0; i < 50 && file == INVALID_HANDLE_VALUE; ++i) {
        // Share mode 0 makes this fail as long as anything else has the file open, hence the 50
        // tries, 100 ms apart. CREATE_ALWAYS empties an existing file, so no old bytes remain
        // behind shorter new ones.
        file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            Sleep(100);
    }
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    // A failed or short write leaves the count below the size, so this one comparison covers both.
    return written == bytes.size();
}

// Open as a viewer holds a document: others may read it, nobody may write or delete it.
HANDLE HoldOpen(const std::wstring& path) {
    // The hold lasts as long as the handle. The caller owns it and must close it before the file
    // can be rewritten or deleted.
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                       nullptr);
}

} // namespace

// A SUBMENU link to a page file that is missing, or that cannot be read (a folder of that name),
// leaves the window on its page and says so with the file message, in the project's language.
TEST(MenuFunctions, SubPageThatCannotBeOpenedIsReportedAndTheWindowStays) {
    // The texts hold only the beginning and the end of each message, since the medium's path
    // stands between them. The expected file name shows that the link's ".menu" is turned into
    // ".MENU" while the name before it keeps its case.
    struct Case {
        const wchar_t* language;
        const wchar_t* docFile;
        std::wstring start, end;
    } cases[] = {
        {L"ENGLISH", L"missing.menu", L"Error\n\nFile: \n\"",
         L"\\RESOURCE\\missing.MENU\"\n cannot be opened.\nSystem error:\n"
         L"\"The specified file was not found\""},
        {L"ENGLISH", L"dir.menu", L"Error\n\nFile: \n\"",
         L"\\RESOURCE\\dir.MENU\"\n cannot be opened.\nSystem error:\n"
         L"\"The operating system denied access to the specified file\""},
        {L"GERMAN", L"missing.menu", L"Fehler\n\nDie Datei: \n\"",
         L"\\RESOURCE\\missing.MENU\"\n kann nicht ge\u00F6ffnet werden.\nSystemfehler:\n"
         L"\"The specified file was not found\""},
    };
    for (const Case& c : cases) {
        // A label for failures, taken from the first letters of the language and the file: the
        // third case reads "German missing".
        const std::string shown = std::string(c.language[0] == L'G' ? "German " : "") +
                                  (c.docFile[0] == L'd' ? "folder" : "missing");
        Medium medium;
        // A folder under a page's name is found but cannot be read as a file, which gives the
        // "denied access" message in place of "not found". It is made in every round; only the
        // link to dir.menu meets it.
        medium.AddFolder(L"Menu\\RESOURCE\\DIR.MENU");
        RunningMenu menu = OpenMenuOnPage(
            medium,
            PageWithButtons(L"Stays",
                            {std::wstring(L"FUNC=SUBMENU\u00A6DOC_FILE=") + c.docFile + L"\u00A6"},
                            c.language),
            L"Stays");
        ASSERT_NE(menu.window, nullptr) << shown;
        ClickButton(menu, 0);
        const std::wstring text = NextMessageText(menu);
        // With 0 as its start, rfind looks at the beginning of the text alone, so this tests a
        // prefix.
        EXPECT_EQ(text.rfind(c.start, 0), 0u) << shown;
        // The size is compared first: for a shorter text the subtraction would wrap round to a
        // huge position and compare would throw.
        EXPECT_TRUE(text.size() >= c.end.size() &&
                    text.compare(text.size() - c.end.size(), c.end.size(), c.end) == 0)
            << shown;
        EXPECT_EQ(driver::WindowText(menu.window), L"Stays") << shown << ": still the main page";
        // This point is right of the button, which ends at 200, and below it, so it shows the
        // page's white. It is waited for, as the window may still be repainting where the box was.
        EXPECT_EQ(driver::WaitForClientPixel(menu.window, 300, 250, RGB(255, 255, 255)),
                  RGB(255, 255, 255))
            << shown;
        // Once more: the page is tried again, not remembered as an empty one.
        ClickButton(menu, 0);
        EXPECT_NE(NextMessageText(menu), L"(no message box)") << shown;
        CloseMenu(menu);
    }
}

// A document of the project's archive goes to its program from the temporary folder; a file of
// its name there is used only when it holds the document's bytes, and one that a program holds
// open leaves the document a new name.
TEST(MenuFunctions, ArchiveDocumentIsStartedWithItsOwnBytes) {
    const std::string probe = fixture::ReadBytes(fixture::BinFolder() + L"\\probe.exe");
    ASSERT_FALSE(probe.empty());
    // On a fresh system the folder may not exist yet, and the files below could not be written. If
    // it is there already, the call fails without harm, so its result is not looked at.
    CreateDirectoryW(TqvFolder().c_str(), nullptr);
    const std::wstring file = TodaysTqvFile(L"hm-swapped-tool.exe");
    const std::wstring renamed = TodaysTqvFile(L"hm-swapped-tool-2.exe");
    // In the first round the file can be overwritten, so the menu must put the archive's bytes
    // under the usual name. In the second round it is held open, so the document must go to the
    // name with "-2" before the extension.
    for (bool held : {false, true}) {
        const char* shown = held ? "held open" : "swapped";
        DeleteFileW(renamed.c_str());
        // The wrong bytes stand under exactly the name the menu will choose. In the second round
        // this file is the program that the first round started, so writing it may take several
        // tries.
        ASSERT_TRUE(WriteBytes(file, "MZ not the archive's program")) << shown;
        HANDLE holder = held ? HoldOpen(file) : INVALID_HANDLE_VALUE;
        Medium medium;
        CArchiveWriter writer;
        // The page is itself a member of MENU.DAT. Its link names the document by a path in
        // RESOURCE, where the medium has no such file: the bytes can come only from the archive.
        writer.AddEntry(L"START.MENU",
                        EncodeUtf16LeWithBom(PageWithButtons(
                            L"Packed document", {L"FUNC=OPENDOC\u00A6DOC_FILE=%CURRENTDIR%\\"
                                                 L"RESOURCE\\hm-swapped-tool.exe\u00A6"})));
        writer.AddEntry(L"hm-swapped-tool.exe", std::vector<uint8_t>(probe.begin(), probe.end()));
        ASSERT_TRUE(medium.AddFile(L"Menu\\RESOURCE\\MENU.DAT", writer.Write()));
        const std::wstring log = medium.Path(L"document-probe.log");
        RunningMenu menu;
        {
            const ProbeLogTo probeLog(log);
            menu = steps::OpenMenu(medium, L"Packed document");
        }
        ASSERT_NE(menu.window, nullptr) << shown;
        ClickButton(menu, 0);
        const std::wstring record = fixture::WaitForProbeLog(log);
        const std::wstring started = held ? renamed : file;
        // Both sides are put in lower case, because the case of the recorded path need not match
        // that of the expected one.
        EXPECT_NE(ToLower(record).find(ToLower(started)), std::wstring::npos)
            << shown << ": " << ToUtf8(record);
        // The name alone would not prove much; comparing the bytes shows that the archive's
        // program was started and not the one planted there.
        EXPECT_EQ(fixture::ReadBytes(started), probe) << shown;
        if (held) {
            EXPECT_EQ(fixture::ReadBytes(file), "MZ not the archive's program") << "left alone";
            CloseHandle(holder);
        }
        CloseMenu(menu);
    }
    DeleteFileW(file.c_str());
    DeleteFileW(renamed.c_str());
}

// UNPACK writes one file for names that Windows takes for one ("good.txt" and "good.txt "): the
// first entry's. The member it then starts is the archive's, also when a program holds a file of
// that name open.
TEST(MenuFunctions, UnpackWritesFoldedNamesOnceAndStartsTheArchivesMember) {
    const std::string probe = fixture::ReadBytes(fixture::BinFolder() + L"\\probe.exe");
    ASSERT_FALSE(probe.empty());
    const std::wstring tqv = TqvFolder();
    CreateDirectoryW(tqv.c_str(), nullptr);
    const std::wstring setup = tqv + L"\\hm-setup.exe";
    const std::wstring renamed = tqv + L"\\hm-setup-2.exe";
    // A copy left by an earlier run must not occupy the "-2" name or pass for the result of this
    // one.
    DeleteFileW(renamed.c_str());
    ASSERT_TRUE(WriteBytes(setup, "MZ an older setup"));
    // From here until the handle is closed, the unpacking cannot replace this file and has to give
    // the setup a new name.
    HANDLE holder = HoldOpen(setup);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);

    Medium medium;
    CArchiveWriter writer;
    writer.AddEntry(L"hm-setup.exe", std::vector<uint8_t>(probe.begin(), probe.end()));
    // Windows ignores case and drops blanks and dots at the end of a name, so this entry and the
    // next two all mean hm-good.txt. Their contents differ, so the file shows which entry was
    // written: if each replaced the one before, it would end as "dot".
    writer.AddEntry(L"hm-good.txt", {'f', 'i', 'r', 's', 't'});
    writer.AddEntry(L"hm-good.txt ", {'b', 'l', 'a', 'n', 'k'});
    writer.AddEntry(L"HM-GOOD.TXT.", {'d', 'o', 't'});
    ASSERT_TRUE(medium.AddFile(L"Menu\\Fold.miroar", writer.Write()));
    const std::wstring log = medium.Path(L"fold-probe.log");
    RunningMenu menu = OpenMenuRecordingTo(
        log, medium,
        PageWithButtons(L"Fold", {L"FUNC=UNPACK\u00A6DOC_FILE=%CURRENTDIR%\\Fold.miroar\u00A6"
                                  L"PARAM_FILE=/Target=TMP <%CURRENTDIR%\\Fold.miroar?hm-setup.exe>"
                                  L"\u00A6"}),
        L"Fold");
    ClickButton(menu, 0);
    const std::wstring record = fixture::WaitForProbeLog(log);
    // The link still asks for hm-setup.exe, so the menu must carry the new name over from the
    // unpacking to the start.
    EXPECT_NE(ToLower(record).find(L"hm-setup-2.exe"), std::wstring::npos) << ToUtf8(record);
    EXPECT_EQ(fixture::ReadBytes(renamed), probe);
    EXPECT_EQ(fixture::ReadBytes(tqv + L"\\hm-good.txt"), "first");
    // The handle does not share deletion, so hm-setup.exe can be removed below only once it is
    // closed.
    CloseHandle(holder);
    CloseMenu(menu);
    for (const wchar_t* name : {L"\\hm-setup.exe", L"\\hm-setup-2.exe", L"\\hm-good.txt"})
        DeleteFileW((tqv + name).c_str());
}
