// Designer.exe's project commands under real input: a new project from each template, the recent
// projects, the test run with F5 (Menu.exe started on the saved project, the checker's errors
// first) and the format reference on F1.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "GridSteps.h"
#include "ProjectSteps.h"
#include "RichEditSteps.h"
#include "base/Text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <string>
#include <vector>

using driver::Chord;
using driver::Drag;
using driver::Process;
using driver::Type;
using fixture::FileText;
using fixture::Medium;
using fixture::ProjectText;
using project_steps::StartedMenu;
using steps::Click;
using steps::ListLines;
using steps::ScopedAppData;
using steps::WaitForDialog;

namespace {

const wchar_t kDesignerTitle[] = L"START.MENU - Designer";

// A page of 400 x 300 with a grey button; its link shows a message.
std::wstring ButtonPage(const std::wstring& title, const std::wstring& link = L"FUNC=MESSAGEBOX") {
    return ProjectText(L"Main", title, 400, 300, L"(255,255,255)",
                       L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\n"
                       L"POSITION=(100,100,250,140)\r\n"
                       L"LINK=LINKTEXT=First\u00A6" +
                           link + L"\u00A6PARAM_FILE=Hello\u00A6\r\n");
}

bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds = 10000) {
    for (DWORD waited = 0; waited <= milliseconds; waited += 200) {
        if (condition())
            return true;
        Sleep(200);
    }
    return false;
}

bool Running(DWORD processId) {
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (!process)
        return false;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

struct Designer {
    Process process;
    HWND window = nullptr;
    HWND canvas = nullptr;
    ~Designer() {
        if (process.Id())
            project_steps::EndStartedPrograms(process.Id());
    }
};

// Starts a designer (the built one, or a copy) on a project and waits for its page.
void StartDesigner(Designer& designer, const std::wstring& path,
                   const std::wstring& program = fixture::BinFolder() + L"\\Designer.exe") {
    designer.window =
        driver::StartWithWindow(designer.process, program, fixture::Quoted(path), kDesignerTitle);
    ASSERT_NE(designer.window, nullptr) << "no window titled as the page";
    designer.canvas = FindWindowExW(designer.window, nullptr, L"DesignerCanvas", nullptr);
    ASSERT_NE(designer.canvas, nullptr);
    EXPECT_TRUE(driver::BringToFront(designer.window));
    Sleep(300);
}

bool CanvasIs(const Designer& designer, int width, int height) {
    return WaitFor([&] {
        const SIZE size = driver::ClientSize(designer.canvas);
        return size.cx == width && size.cy == height;
    });
}

// Opens File > Open recent with the keys and picks its entry number (1 the newest).
void PickRecent(const Designer& designer, int number) {
    driver::BringToFront(designer.window);
    Sleep(200);
    Chord(VK_MENU, 'F');
    Sleep(300);
    Chord(0, 'R');
    Sleep(300);
    Chord(0, static_cast<UINT>('0' + number));
}

std::vector<std::wstring> RecentLines(const std::wstring& file) {
    std::vector<std::wstring> lines;
    for (std::wstring line : SplitLines(FileText(file))) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        lines.push_back(ToLower(line));
    }
    return lines;
}

} // namespace

// File > New from each template: the folder typed into the dialog holds the project with the
// typed title, and the canvas shows its main page. A folder that holds anything is refused.
TEST(DesignerProject, NewProjectFromEachTemplate) {
    Medium medium;
    const std::wstring start = medium.Path(L"Start\\RESOURCE\\START.MENU");
    ASSERT_TRUE(medium.AddUtf16(L"Start\\RESOURCE\\START.MENU", ButtonPage(L"Start")));
    Designer designer;
    StartDesigner(designer, start);
    ASSERT_NE(designer.canvas, nullptr);
    const struct {
        int index;
        const wchar_t* folder;
        const wchar_t* title;
        std::vector<const wchar_t*> files;
    } cases[] = {
        {0, L"One page", L"Single typed", {L"RESOURCE\\START.MENU", L"Docs\\Readme.txt"}},
        {1,
         L"With subpages",
         L"Sub typed",
         {L"RESOURCE\\START.MENU", L"RESOURCE\\DOCS.MENU", L"RESOURCE\\SOFTWARE.MENU"}},
        {2, L"Setup", L"Installer typed", {L"RESOURCE\\START.MENU"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(ToUtf8(test.folder));
        const std::wstring folder = medium.Path(test.folder);
        ASSERT_TRUE(project_steps::NewProjectThroughDialog(designer.process.Id(), designer.window,
                                                           test.index, test.title, folder));
        // The canvas shows the new page: its size, and its background picture where no object is.
        ASSERT_TRUE(CanvasIs(designer, 640, 420));
        for (const wchar_t* file : test.files)
            EXPECT_NE(GetFileAttributesW((folder + L"\\" + file).c_str()), INVALID_FILE_ATTRIBUTES)
                << ToUtf8(file);
        const std::wstring page = FileText(folder + L"\\RESOURCE\\START.MENU");
        const size_t title = page.find(L"\nTITLE=");
        ASSERT_NE(title, std::wstring::npos);
        EXPECT_EQ(page.substr(title + 7, page.find_first_of(L"\r\n", title + 1) - title - 7),
                  test.title);
        const COLORREF background =
            fixture::BmpPixel(folder + L"\\RESOURCE\\background.bmp", 630, 10);
        EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 630, 10, background, 15000),
                  background);
        EXPECT_EQ(driver::WindowText(designer.window), kDesignerTitle);
        // Back to the small page, so that the next template shows as a change.
        driver::BringToFront(designer.window);
        Chord(VK_CONTROL, 'O');
        ASSERT_NE(WaitForDialog(designer.process.Id()), nullptr);
        Sleep(500);
        Type(start);
        Chord(0, VK_RETURN);
        EXPECT_TRUE(CanvasIs(designer, 400, 300));
    }

    // Never over anything: a folder that holds files is refused and stays as it was.
    const std::string before = fixture::ReadBytes(start);
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'N');
    HWND dialog = WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr);
    Sleep(300);
    Chord(0, VK_TAB);
    Type(L"Over");
    Chord(0, VK_TAB);
    Type(medium.Path(L"Start"));
    Chord(0, VK_RETURN);
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(driver::ControlText(box, 0xFFFF).find(L"is not empty"), std::wstring::npos);
    Chord(0, VK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));
    EXPECT_TRUE(IsWindow(dialog)) << "the dialog stays for another folder";
    Chord(0, VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
    EXPECT_EQ(fixture::ReadBytes(start), before);
    EXPECT_TRUE(CanvasIs(designer, 400, 300));
}

// The recent list after two opens is newest first; an entry of File > Open recent opens its
// project again; one that is gone is said and taken off the list.
TEST(DesignerProject, RecentProjectsReopenAndForgetTheMissing) {
    Medium medium;
    const ScopedAppData appData(medium.Path(L"AppData"));
    const std::wstring recent = medium.Path(L"AppData\\Kestrane\\Designer\\recent.txt");
    const std::wstring first = medium.Path(L"A\\RESOURCE\\START.MENU");
    const std::wstring second = medium.Path(L"B\\RESOURCE\\START.MENU");
    ASSERT_TRUE(medium.AddUtf16(L"A\\RESOURCE\\START.MENU", ButtonPage(L"A")));
    ASSERT_TRUE(medium.AddUtf16(L"B\\RESOURCE\\START.MENU",
                                ProjectText(L"B", L"B", 300, 200, L"(0,0,255)")));
    Designer designer;
    StartDesigner(designer, first);
    ASSERT_NE(designer.canvas, nullptr);
    Chord(VK_CONTROL, 'O');
    ASSERT_NE(WaitForDialog(designer.process.Id()), nullptr);
    Sleep(500);
    Type(second);
    Chord(0, VK_RETURN);
    ASSERT_TRUE(CanvasIs(designer, 300, 200));
    const std::vector<std::wstring> both = {ToLower(second), ToLower(first)};
    EXPECT_TRUE(WaitFor([&] { return RecentLines(recent) == both; }));

    PickRecent(designer, 2);
    EXPECT_TRUE(CanvasIs(designer, 400, 300)) << "the older project is open again";
    const std::vector<std::wstring> reopened = {ToLower(first), ToLower(second)};
    EXPECT_TRUE(WaitFor([&] { return RecentLines(recent) == reopened; }));

    ASSERT_TRUE(DeleteFileW(second.c_str()));
    PickRecent(designer, 2);
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    const std::wstring text = driver::ControlText(box, 0xFFFF);
    EXPECT_NE(text.find(L"no longer there"), std::wstring::npos) << ToUtf8(text);
    EXPECT_NE(ToLower(text).find(ToLower(second)), std::wstring::npos) << ToUtf8(text);
    Chord(0, VK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));
    EXPECT_EQ(RecentLines(recent), (std::vector<std::wstring>{ToLower(first)}));
    EXPECT_TRUE(CanvasIs(designer, 400, 300)) << "the open project stays";
}

// F5 saves the unsaved move first and starts Menu.exe on the project's folder, whose window
// shows the page as saved; a second F5 closes that menu before it starts the next.
TEST(DesignerProject, F5SavesAndStartsTheMenuOnTheProject) {
    Medium medium;
    const std::wstring page = medium.Path(L"My Menu\\RESOURCE\\START.MENU");
    ASSERT_TRUE(medium.AddUtf16(L"My Menu\\RESOURCE\\START.MENU", ButtonPage(L"Test run")));
    Designer designer;
    StartDesigner(designer, page);
    ASSERT_NE(designer.canvas, nullptr);
    Drag(designer.canvas, 150, 120, 37, 23);
    ASSERT_TRUE(
        WaitFor([&] { return driver::WindowText(designer.window) == L"START.MENU* - Designer"; }));

    const StartedMenu menu = project_steps::PressF5(designer.process.Id(), designer.window);
    ASSERT_NE(menu.window, nullptr) << "no menu started";
    EXPECT_EQ(driver::WindowText(menu.window), L"Test run");
    EXPECT_NE(FileText(page).find(L"POSITION=(137,123,287,163)"), std::wstring::npos)
        << "saved before the run";
    EXPECT_EQ(driver::WindowText(designer.window), kDesignerTitle);
    // The menu shows the button where it was moved to.
    EXPECT_EQ(driver::WaitForClientPixel(menu.window, 280, 155, RGB(200, 200, 200)),
              RGB(200, 200, 200));
    EXPECT_EQ(driver::WaitForClientPixel(menu.window, 110, 110, RGB(255, 255, 255)),
              RGB(255, 255, 255));
    EXPECT_EQ(GetForegroundWindow(), menu.window) << "the menu comes to the front";

    const StartedMenu next =
        project_steps::PressF5(designer.process.Id(), designer.window, 20000, menu.processId);
    ASSERT_NE(next.window, nullptr);
    EXPECT_NE(next.processId, menu.processId);
    EXPECT_FALSE(Running(menu.processId)) << "the menu of the first run was closed";
    EXPECT_EQ(driver::WindowText(next.window), L"Test run");
}

// The checker's errors come first: Cancel starts nothing, Run anyway starts the menu.
TEST(DesignerProject, F5WithAnErrorListsItFirst) {
    Medium medium;
    const std::wstring page = medium.Path(L"Menu\\RESOURCE\\START.MENU");
    ASSERT_TRUE(medium.AddUtf16(L"Menu\\RESOURCE\\START.MENU",
                                ButtonPage(L"With an error", L"FUNC=NOSUCHFUNCTION")));
    Designer designer;
    StartDesigner(designer, page);
    ASSERT_NE(designer.canvas, nullptr);

    for (const bool run : {false, true}) {
        SCOPED_TRACE(run ? "run anyway" : "cancel");
        driver::BringToFront(designer.window);
        Chord(0, VK_F5);
        HWND dialog = WaitForDialog(designer.process.Id());
        ASSERT_NE(dialog, nullptr) << "the errors are listed";
        const std::vector<std::wstring> lines =
            ListLines(FindWindowExW(dialog, nullptr, L"ListBox", nullptr));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(L"[BUTTON-000]"), std::wstring::npos) << ToUtf8(lines[0]);
        EXPECT_NE(lines[0].find(L"NOSUCHFUNCTION"), std::wstring::npos) << ToUtf8(lines[0]);
        Chord(run ? VK_MENU : 0, run ? 'R' : VK_ESCAPE);
        const StartedMenu menu =
            project_steps::WaitForStartedMenu(designer.process.Id(), run ? 20000 : 3000);
        EXPECT_EQ(menu.window != nullptr, run);
        if (run)
            EXPECT_EQ(driver::WindowText(menu.window), L"With an error");
    }
}

// Menu.exe is the one beside the designer: without it the run says so; with it (a probe that
// records how it was started) the command line names it and "/ROOT=" the project's folder, each
// quoted, and the menu runs in that folder.
TEST(DesignerProject, F5CommandLineAndMissingMenu) {
    Medium medium;
    const std::wstring page = medium.Path(L"My Menu\\RESOURCE\\START.MENU");
    ASSERT_TRUE(medium.AddUtf16(L"My Menu\\RESOURCE\\START.MENU", ButtonPage(L"Probe run")));
    ASSERT_TRUE(medium.CopyProgram(L"Designer.exe", L"My Tools\\Designer.exe"));
    Designer designer;
    StartDesigner(designer, page, medium.Path(L"My Tools\\Designer.exe"));
    ASSERT_NE(designer.canvas, nullptr);

    Chord(0, VK_F5);
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    const std::wstring text = driver::ControlText(box, 0xFFFF);
    EXPECT_NE(text.find(medium.Path(L"My Tools\\Menu.exe")), std::wstring::npos) << ToUtf8(text);
    Chord(0, VK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));

    ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"My Tools\\Menu.exe"));
    driver::BringToFront(designer.window);
    Chord(0, VK_F5);
    const std::wstring log = fixture::WaitForProbeLog(medium.Path(L"My Tools\\Menu.exe.log"));
    EXPECT_EQ(log, L"cmdline=\"" + medium.Path(L"My Tools\\Menu.exe") + L"\" \"/ROOT=" +
                       medium.Path(L"My Menu") + L"\"\r\ncwd=" + medium.Path(L"My Menu") + L"\r\n");
}

// F1 on a property row shows the reference's entry for it (a link's with its function); with no
// row, the reference's start. The window resizes, shows the whole reference at its button and
// closes with Escape.
TEST(DesignerProject, F1ShowsTheEntryOfTheRow) {
    Medium medium;
    const ScopedAppData appData(medium.Path(L"AppData"));
    const std::wstring page = medium.Path(L"Menu\\RESOURCE\\START.MENU");
    ASSERT_TRUE(medium.AddUtf16(L"Menu\\RESOURCE\\START.MENU", ButtonPage(L"Help")));
    Designer designer;
    StartDesigner(designer, page);
    ASSERT_NE(designer.canvas, nullptr);
    HWND list = FindWindowExW(designer.window, nullptr, L"SysListView32", nullptr);
    ASSERT_NE(list, nullptr);

    const struct {
        const wchar_t* row; // null: no object, so no row
        const wchar_t* start;
        const wchar_t* shown;
        const wchar_t* notShown;
    } cases[] = {
        {L"Style", L"BUTTON-nnn: TYPE\r\n", L"\nTYPE=BITMAP\r\n", L"BUTTON-nnn: TEXTCOLOR\r\n"},
        {L"Link", L"BUTTON-nnn: LINK\r\n", L"\nFUNC=MESSAGEBOX\r\n", L"\nFUNC=OPENDOC\r\n"},
        {nullptr, L"The menu file format: a reference for menu designers\r\n",
         L"How to find an entry. Every key", L"\nFiles and where they go\r\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.row ? ToUtf8(test.row) : "no row");
        driver::BringToFront(designer.window);
        Click(designer.canvas, test.row ? 150 : 390, test.row ? 120 : 290);
        if (test.row)
            ASSERT_TRUE(steps::SelectGridRow(designer.window, test.row));
        Chord(0, VK_F1);
        HWND help = WaitForDialog(designer.process.Id());
        ASSERT_NE(help, nullptr) << "the help window shows";
        HWND text = steps::RichEditOf(help);
        ASSERT_NE(text, nullptr);
        const std::wstring shown = driver::ControlText(text);
        EXPECT_EQ(shown.compare(0, wcslen(test.start), test.start), 0) << ToUtf8(shown);
        EXPECT_NE(shown.find(test.shown), std::wstring::npos) << ToUtf8(shown);
        EXPECT_EQ(shown.find(test.notShown), std::wstring::npos) << ToUtf8(shown);
        EXPECT_EQ(GetWindowLongW(text, GWL_STYLE) & ES_READONLY, ES_READONLY);

        if (!test.row) {
            // Larger window, larger text; the whole reference at the button.
            const RECT before = driver::WindowRect(text);
            const RECT frame = driver::WindowRect(help);
            SetWindowPos(help, nullptr, 0, 0, frame.right - frame.left + 200,
                         frame.bottom - frame.top + 100, SWP_NOMOVE | SWP_NOZORDER);
            EXPECT_TRUE(WaitFor([&] {
                const RECT after = driver::WindowRect(text);
                return after.right - after.left == before.right - before.left + 200 &&
                       after.bottom - after.top == before.bottom - before.top + 100;
            }));
            HWND whole = nullptr;
            for (HWND child = FindWindowExW(help, nullptr, L"Button", nullptr); child;
                 child = FindWindowExW(help, child, L"Button", nullptr))
                if (driver::WindowText(child) == L"&Whole reference")
                    whole = child;
            ASSERT_NE(whole, nullptr);
            const SIZE size = driver::ClientSize(whole);
            Click(whole, size.cx / 2, size.cy / 2);
            EXPECT_TRUE(WaitFor([&] {
                return driver::ControlText(text).find(L"\nPacking rules (menupack)\r\n") !=
                       std::wstring::npos;
            }));
            EXPECT_EQ(driver::ControlText(text).find(L"## Packing"), std::wstring::npos)
                << "the headings lose their marks";
            EXPECT_NE(driver::ControlText(text).find(L"\nFiles and where they go\r\n"),
                      std::wstring::npos);
        }
        Chord(0, VK_ESCAPE);
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(help); })) << "Escape closes it";
    }
}

// The help window stays open beside the designer: the page is still edited with the mouse while
// it shows, and F1 again brings the same window back rather than a second one.
TEST(DesignerProject, HelpStaysOpenBesideTheDesigner) {
    Medium medium;
    const ScopedAppData appData(medium.Path(L"AppData"));
    const std::wstring page = medium.Path(L"Menu\\RESOURCE\\START.MENU");
    ASSERT_TRUE(medium.AddUtf16(L"Menu\\RESOURCE\\START.MENU", ButtonPage(L"Help")));
    Designer designer;
    StartDesigner(designer, page);
    ASSERT_NE(designer.canvas, nullptr);
    driver::BringToFront(designer.window);
    Click(designer.canvas, 390, 290);
    Chord(0, VK_F1);
    HWND help = WaitForDialog(designer.process.Id());
    ASSERT_NE(help, nullptr) << "the help window shows";
    EXPECT_TRUE(IsWindowEnabled(designer.window));

    driver::BringToFront(designer.window);
    Drag(designer.canvas, 150, 120, 5, 5);
    EXPECT_TRUE(driver::WaitForTitle(designer.window, L"START.MENU* - Designer"))
        << "the page takes the drag";
    EXPECT_TRUE(IsWindowVisible(help)) << "the help window is still there";

    driver::BringToFront(designer.window);
    Click(designer.canvas, 390, 290);
    Chord(0, VK_F1);
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == help; }));
    EXPECT_EQ(WaitForDialog(designer.process.Id(), help, 1000), nullptr) << "no second window";
    SendMessageW(help, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(help); })) << "Close ends it";
}

// Under a German user interface the new project's dialog and the templates' lines are German.
TEST(DesignerProject, GermanNewProjectDialog) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(L"Menu\\RESOURCE\\START.MENU", ButtonPage(L"Deutsch")));
    Designer designer;
    StartDesigner(designer, medium.Path(L"Menu\\RESOURCE\\START.MENU"));
    ASSERT_NE(designer.canvas, nullptr);
    Chord(VK_CONTROL, 'N');
    HWND dialog = WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::WindowText(dialog), L"Neues Men\u00FCprojekt");
    const std::vector<std::wstring> lines =
        ListLines(FindWindowExW(dialog, nullptr, L"ListBox", nullptr));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], L"subpages \u2013 eine Hauptseite, die zu zwei Unterseiten f\u00FChrt: "
                        L"Dokumente und Software");
    Chord(0, VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
}

// A page that Menu.exe would not start from its folder (a START.MENU beside a RESOURCE folder
// that holds another) is not run: the designer says why instead of showing another project.
TEST(DesignerProject, F5RefusesAPageTheMenuWouldNotShow) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(L"Menu\\START.MENU", ButtonPage(L"Beside")));
    ASSERT_TRUE(medium.AddUtf16(L"Menu\\RESOURCE\\START.MENU", ButtonPage(L"Below")));
    Designer designer;
    StartDesigner(designer, medium.Path(L"Menu\\START.MENU"));
    ASSERT_NE(designer.canvas, nullptr);
    Chord(0, VK_F5);
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    const std::wstring text = driver::ControlText(box, 0xFFFF);
    EXPECT_NE(text.find(L"would not show the page open here"), std::wstring::npos) << ToUtf8(text);
    Chord(0, VK_RETURN);
    EXPECT_EQ(project_steps::WaitForStartedMenu(designer.process.Id(), 3000).window, nullptr);
}
