// Start.exe, the launcher, started for real at the root of fixture media: the program it starts
// (the probe records how), its delays, its window and texts, its error message and the HTML page
// it opens instead of a window.
#include "Driver.h"
#include "Fixture.h"

#include <windows.h>

#include <gtest/gtest.h>

using driver::Process;
using fixture::Medium;

namespace {

const wchar_t kCaption[] = L"Start - Kestrane Menu";
// Start of the Autorun.inf files here; the keys of a test are appended and so belong to this
// section.
const wchar_t kAutorunHeader[] = L"[autorun]\r\nopen=Start.exe\r\n";

// Empty autorunLines mean no Autorun.inf at all, not one with an empty section. A failed step is
// recorded and the test goes on, as the function has to return a Process.
Process StartLauncher(const Medium& medium, const std::wstring& autorunLines) {
    Process start;
    EXPECT_TRUE(medium.CopyProgram(L"Start.exe", L"Start.exe"));
    if (!autorunLines.empty())
        EXPECT_TRUE(medium.AddUtf16(L"Autorun.inf", kAutorunHeader + autorunLines));
    EXPECT_TRUE(start.Start(medium.Path(L"Start.exe")));
    return start;
}

// The unsigned difference stays right when the tick count wraps around to 0 in between.
double Seconds(DWORD from) {
    return static_cast<double>(GetTickCount() - from) / 1000.0;
}

struct Lines {
    std::wstring label, info1, info2;
};

Lines LinesOf(HWND frame) {
    // The form view is the frame's one child; the lines are its controls 1000 to 1002.
    HWND form = GetWindow(frame, GW_CHILD);
    // ControlText gives an empty string for a control that is not there, so a missing line shows
    // up as a text mismatch in the caller.
    return {driver::ControlText(form, 1000), driver::ControlText(form, 1001),
            driver::ControlText(form, 1002)};
}

// A control that does not exist counts as not visible, and so does one whose parent window is
// hidden.
bool IsLineVisible(HWND frame, int id) {
    return IsWindowVisible(GetDlgItem(GetWindow(frame, GW_CHILD), id)) != FALSE;
}

// Points .htm pages at a program while it lives and puts the previous handler back after. Wine
// reads file types only from the machine's classes (not the user's), so they are changed there.
class ScopedHtmHandler {
public:
    explicit ScopedHtmHandler(const std::wstring& program) {
        // The old handler has to be read before Set overwrites it, or the destructor would put
        // back the test's own.
        hadHandler_ = Get(L".htm", previous_);
        ok_ = Set(L".htm", kProgId) && Set(std::wstring(kProgId) + L"\\shell\\open\\command",
                                           L"\"" + program + L"\" \"%1\"");
    }
    // Runs when a failed ASSERT leaves the test too, so the machine's setting does not stay
    // changed. The test's own class is removed in both cases.
    ~ScopedHtmHandler() {
        RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgId);
        if (hadHandler_)
            Set(L".htm", previous_);
        else
            RegDeleteTreeW(HKEY_CLASSES_ROOT, L".htm");
    }
    // A copy would restore the registry a second time, and possibly while the other object still
    // needs its handler.
    ScopedHtmHandler(const ScopedHtmHandler&) = delete;
    ScopedHtmHandler& operator=(const ScopedHtmHandler&) = delete;
    bool Ok() const { return ok_; }

private:
    static constexpr const wchar_t* kProgId = L"KestraneStartTest.htm";
    // Reads the key's default value, which for an extension names its class. RegGetValueW ends the
    // string with a null, so the buffer can be assigned as it is.
    static bool Get(const std::wstring& key, std::wstring& value) {
        wchar_t buffer[256];
        DWORD size = sizeof buffer;
        if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, buffer,
                         &size) != ERROR_SUCCESS)
            return false;
        value = buffer;
        return true;
    }
    // Creates the key if it is missing and sets its default value. The size is in bytes and
    // includes the closing null: the 21 characters of kProgId make 44 bytes.
    static bool Set(const std::wstring& key, const std::wstring& value) {
        return RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(),
                               static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) ==
               ERROR_SUCCESS;
    }
    bool ok_ = false;
    bool hadHandler_ = false;
    std::wstring previous_;
};

} // namespace

TEST(Start, StartsTheNamedProgramWithItsParametersAfterTheDelays) {
    Medium medium;
    ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"Tools\\probe.exe"));
    // A menu program beside it is not started: MIRO-EXE wins.
    ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"Menu\\Menu.exe"));
    // The parameter holds quotes, a space and a %CURRENTDIR% on purpose: the checks of the log
    // below expect them to arrive unchanged.
    Process start = StartLauncher(medium, L"MIRO-EXE=Tools\\probe.exe\r\n"
                                          L"MIRO-PARAM=/ROOT=\"%CURRENTDIR%\\a b\" -v\r\n"
                                          L"MIRO-DELAY1=3\r\nMIRO-DELAY2=2\r\n");
    HWND window = driver::WaitForWindow(start.Id(), kCaption);
    const DWORD shown = GetTickCount();
    ASSERT_NE(window, nullptr);

    // The log is written by the started probe, so its arrival marks the end of the first delay.
    const std::wstring log = fixture::WaitForProbeLog(medium.Path(L"Tools\\probe.exe.log"));
    const double started = Seconds(shown);
    // The leading quote closes the program's name and the line break ends the command line, so
    // nothing may stand between them but the parameter, with %CURRENTDIR% not replaced.
    EXPECT_NE(log.find(L"\" /ROOT=\"%CURRENTDIR%\\a b\" -v\r\n"), std::wstring::npos) << log;
    // The working folder is that of the started program, not the root where Start.exe lies.
    EXPECT_NE(log.find(L"cwd=" + medium.Path(L"Tools") + L"\r\n"), std::wstring::npos) << log;
    // Half a second below the 3 second delay, because the window may have been up for a moment
    // before it was noticed.
    EXPECT_GE(started, 2.5);
    EXPECT_LT(started, 10.0);

    ASSERT_TRUE(start.WaitForExit(20000));
    const double ended = Seconds(shown);
    // Both delays together, 3 + 2 seconds, less the same half second.
    EXPECT_GE(ended, 4.5);
    EXPECT_LT(ended, started + 8.0);
    // A started copy would have left a log beside itself, as the one in Tools does.
    EXPECT_EQ(fixture::ReadBytes(medium.Path(L"Menu\\Menu.exe.log")), "");
}

TEST(Start, WindowSizePlaceAndTexts) {
    // The first case sets no text and expects the built-in ones; the second shows that blanks
    // around a value are kept, as in " wait ".
    struct Case {
        const wchar_t* lines;
        Lines expected;
    } cases[] = {
        {L"", {L"Kestrane Menu", L"Starting the kestrane menu", L"Please wait a moment"}},
        {L"MIRO-LABEL=Demo CD 2024\r\nMIRO-INFO1=Gleich geht's los\r\nMIRO-INFO2= wait \r\n",
         {L"Demo CD 2024", L"Gleich geht's los", L" wait "}},
    };
    for (const auto& c : cases) {
        // Made anew for each case; the launcher is destroyed before its medium and killed then, so
        // the 10 second delay is not waited out.
        Medium medium;
        // A long start delay and no program: the window stays while it is looked at.
        Process start = StartLauncher(medium, std::wstring(c.lines) + L"MIRO-DELAY1=10\r\n");
        HWND window = driver::WaitForWindow(start.Id(), kCaption);
        ASSERT_NE(window, nullptr);
        const Lines lines = LinesOf(window);
        EXPECT_EQ(lines.label, c.expected.label);
        EXPECT_EQ(lines.info1, c.expected.info1);
        EXPECT_EQ(lines.info2, c.expected.info2);
        EXPECT_TRUE(IsLineVisible(window, 1001));

        const SIZE client = driver::ClientSize(window);
        EXPECT_EQ(client.cx, 480);
        EXPECT_EQ(client.cy, 320);
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        const RECT frame = driver::WindowRect(window);
        // In a work area of 1920 x 1040, a frame of 486 x 349 would have to stand at (717, 345):
        // the halves are rounded down.
        EXPECT_EQ(frame.left, (work.right - work.left - (frame.right - frame.left)) / 2);
        EXPECT_EQ(frame.top, (work.bottom - work.top - (frame.bottom - frame.top)) / 2);
    }
}

TEST(Start, StartPictureInPlaceOfTheTexts) {
    Medium medium;
    // 488 x 330 is shown, scaled to the full height and centred: 473 x 320 from x = 3.
    ASSERT_TRUE(medium.AddFile(L"Pics\\start.bmp", fixture::PlainBmp(488, 330, RGB(200, 30, 40))));
    Process start = StartLauncher(medium, L"MIRO-IMAGE=%CURRENTDIR%\\Pics\\start.bmp\r\n"
                                          L"MIRO-DELAY1=10\r\n");
    HWND window = driver::WaitForWindow(start.Id(), kCaption);
    ASSERT_NE(window, nullptr);
    for (int id : {1000, 1001, 1002})
        EXPECT_FALSE(IsLineVisible(window, id)) << id;
    // Waits until the picture is painted; the single looks after it rely on that.
    EXPECT_EQ(driver::WaitForClientPixel(window, 240, 160, RGB(200, 30, 40)), RGB(200, 30, 40));
    // The picture covers the columns 3 to 475, so x = 4 lies just inside it, while 1 and 478 lie
    // in the margins left and right.
    EXPECT_EQ(driver::ClientPixel(window, 4, 5), RGB(200, 30, 40));
    EXPECT_NE(driver::ClientPixel(window, 1, 5), RGB(200, 30, 40));
    EXPECT_NE(driver::ClientPixel(window, 478, 5), RGB(200, 30, 40));

    // A picture of another size leaves the texts.
    Medium other;
    ASSERT_TRUE(other.AddFile(L"start.bmp", fixture::PlainBmp(640, 480, RGB(200, 30, 40))));
    Process second = StartLauncher(other, L"MIRO-IMAGE=start.bmp\r\nMIRO-DELAY1=10\r\n");
    // The first launcher is still running with the same caption; the search by process id keeps
    // the two windows apart.
    HWND textWindow = driver::WaitForWindow(second.Id(), kCaption);
    ASSERT_NE(textWindow, nullptr);
    EXPECT_TRUE(IsLineVisible(textWindow, 1001));
}

TEST(Start, WithoutAnyProgramTheErrorComesAtOnceAndTheLauncherEndsAfterIt) {
    Medium medium;
    // No Autorun.inf: both delays are 0.
    Process start = StartLauncher(medium, L"");
    HWND box = driver::WaitForMessageBox(start.Id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(driver::WindowText(box), L"Start");
    // 0xFFFF is the id under which a message box holds its text.
    EXPECT_EQ(driver::ControlText(box, 0xFFFF),
              L"ERROR:\n\nThe menu app \"Menu.exe\" cannot be started.");
    // The close delay starts only when the message has been closed.
    EXPECT_FALSE(start.WaitForExit(1000));
    EXPECT_TRUE(driver::ClickControl(box, IDOK));
    EXPECT_TRUE(start.WaitForExit(10000));
}

// The same situation as in the test before, but with German texts expected. Nothing in either test
// chooses the language, so the two need systems with different languages.
TEST(Start, GermanSystemTextsAndError) {
    Medium medium;
    Process start = StartLauncher(medium, L"MIRO-INFO2=Nur die dritte Zeile\r\n");
    // No start delay is needed to read the window: the launcher does not end before its error
    // message is closed.
    HWND window = driver::WaitForWindow(start.Id(), kCaption);
    ASSERT_NE(window, nullptr);
    const Lines lines = LinesOf(window);
    EXPECT_EQ(lines.label, L"Kestrane Menu");
    EXPECT_EQ(lines.info1, L"Das Kestrane Menu wird gestartet");
    EXPECT_EQ(lines.info2, L"Nur die dritte Zeile");

    // No program is on the medium, so the error follows; the text set for the third line has no
    // effect on it.
    HWND box = driver::WaitForMessageBox(start.Id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(driver::ControlText(box, 0xFFFF),
              L"FEHLER:\n\nDie Menu-Applikation \"Menu.exe\" kann nicht gestartet werden.");
    EXPECT_TRUE(driver::ClickControl(box, IDOK));
    EXPECT_TRUE(start.WaitForExit(10000));
}

// The probe stands in for the browser, so its log tells which page was opened. Two pages are on
// offer, and the one at the root has to win over the one in the Menu folder.
TEST(Start, IndexPageIsOpenedWithoutAWindow) {
    Medium medium;
    ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"Viewer\\probe.exe"));
    ASSERT_TRUE(medium.AddAnsi(L"index.htm", "<html><body>Start page</body></html>"));
    ASSERT_TRUE(medium.AddAnsi(L"Menu\\index.html", "<html><body>Other page</body></html>"));
    // Declared after the medium and before the launcher: on leaving, the launcher ends first, then
    // the old handler returns, and the medium goes last.
    ScopedHtmHandler handler(medium.Path(L"Viewer\\probe.exe"));
    ASSERT_TRUE(handler.Ok());

    Process start = StartLauncher(medium, L"");
    ASSERT_TRUE(start.WaitForExit(20000));
    EXPECT_TRUE(driver::WindowsOf(start.Id()).empty());
    const std::wstring log = fixture::WaitForProbeLog(medium.Path(L"Viewer\\probe.exe.log"));
    // The quote after the path comes from the "%1" in the handler's command.
    EXPECT_NE(log.find(medium.Path(L"index.htm") + L"\""), std::wstring::npos) << log;
    // For a page the working folder is the root of the medium, whereas a program gets its own
    // folder.
    EXPECT_NE(log.find(L"cwd=" + medium.Root() + L"\r\n"), std::wstring::npos) << log;
}

TEST(Start, MiroDocThatIsMissingOrNotHtmlFallsBackToTheIndexPage) {
    // The first document does not exist; the second does, but is no HTML page. Both have to lead
    // to index.htm.
    for (const wchar_t* doc : {L"MIRO-DOC=gone.htm\r\n", L"MIRO-DOC=manual.pdf\r\n"}) {
        Medium medium;
        ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"Viewer\\probe.exe"));
        ASSERT_TRUE(medium.AddAnsi(L"manual.pdf", "%PDF-1.4"));
        ASSERT_TRUE(medium.AddAnsi(L"index.htm", "<html><body>Start page</body></html>"));
        ScopedHtmHandler handler(medium.Path(L"Viewer\\probe.exe"));
        ASSERT_TRUE(handler.Ok());

        Process start = StartLauncher(medium, doc);
        ASSERT_TRUE(start.WaitForExit(20000)) << "the launcher waits: " << doc;
        EXPECT_TRUE(driver::WindowsOf(start.Id()).empty());
        const std::wstring log = fixture::WaitForProbeLog(medium.Path(L"Viewer\\probe.exe.log"));
        EXPECT_NE(log.find(medium.Path(L"index.htm") + L"\""), std::wstring::npos) << log;
    }
}

TEST(Start, OnlyTheStartOfAHugeAutorunInfIsRead) {
    // 16 MB: a key after the first 64 KB is not read, and the window comes as quickly as ever.
    Medium medium;
    // StartLauncher is not used here, so that the clock below starts after the huge file has been
    // written.
    ASSERT_TRUE(medium.CopyProgram(L"Start.exe", L"Start.exe"));
    // 8,388,608 characters of 2 bytes each make the 16 MB. The semicolon in front of them turns
    // the padding into a comment line, so it does not become part of a value.
    const std::wstring padding(8 * 1024 * 1024, L' ');
    ASSERT_TRUE(medium.AddUtf16(L"Autorun.inf", kAutorunHeader +
                                                    std::wstring(L"MIRO-LABEL=Near\r\n"
                                                                 L"MIRO-DELAY1=10\r\n;") +
                                                    padding + L"\r\nMIRO-INFO1=Far\r\n"));
    Process start;
    const DWORD begun = GetTickCount();
    ASSERT_TRUE(start.Start(medium.Path(L"Start.exe")));
    HWND window = driver::WaitForWindow(start.Id(), kCaption);
    ASSERT_NE(window, nullptr);
    EXPECT_LT(Seconds(begun), 5.0);
    const Lines lines = LinesOf(window);
    EXPECT_EQ(lines.label, L"Near");
    // The built-in text, not "Far", shows that the key behind the padding was not read.
    EXPECT_EQ(lines.info1, L"Starting the kestrane menu");
}
