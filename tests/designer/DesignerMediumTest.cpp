// File > Build medium under real input: a project made from a template is laid out through the
// dialog, the medium's Start.exe and Menu.exe are started and their menu found; a password chosen
// there is asked for by the built menu while the project keeps its own page.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using driver::Chord;
using driver::Process;
using driver::Type;
using driver::WaitUntilGone;
using fixture::Medium;
using fixture::NewProject;
using fixture::Quoted;
using steps::Designer;
using steps::ListLines;
using steps::StartDesigner;
using steps::TypeInto;

namespace {

// Control ids of the build-medium dialog.
constexpr int kLoose = 1601, kPacked = 1602, kSingle = 1603, kFolder = 1604, kProtect = 1606,
              kPassword = 1607, kConfirm = 1608, kForce = 1609, kStatus = 1610, kLog = 1611,
              kOpenFolder = 1612;
// The menu's password dialog: its edit field.
constexpr int kMenuPasswordEdit = 1006;

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The names in a folder, sorted.
std::vector<std::wstring> FolderNames(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(name);
    } while (FindNextFileW(find, &found));
    FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

// Clicks the middle of a dialog's control, as a user would.
void ClickItem(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    const SIZE size = driver::ClientSize(control);
    driver::SendClick(control, std::min<LONG>(size.cx / 2, 6), size.cy / 2);
    Sleep(200);
}

bool HasLine(const std::vector<std::wstring>& lines, const std::wstring& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

// Helpers to drive the build-medium dialog of the designer on a project's main page.

// Ctrl+B: the build-medium dialog (captioned as the user interface's language has it).
HWND OpenBuildMediumDialog(const Designer& designer,
                           const std::wstring& caption = L"Build medium") {
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'B');
    return driver::WaitForWindow(designer.process.Id(), caption);
}

struct MediumChoice {
    int layout = kPacked; // kLoose, kPacked or kSingle
    std::wstring folder;
    std::wstring password; // with protect: typed into the first field
    std::wstring confirm;  // and into the second
    bool protect = false;
    bool force = false;
};

// Fills the dialog in as a user would: clicks and typed text.
void ChooseMediumOptions(HWND dialog, const MediumChoice& choice) {
    driver::BringToFront(dialog);
    ClickItem(dialog, choice.layout);
    TypeInto(dialog, kFolder, choice.folder);
    if (choice.protect) {
        ClickItem(dialog, kProtect);
        TypeInto(dialog, kPassword, choice.password);
        TypeInto(dialog, kConfirm, choice.confirm);
    }
    if (choice.force)
        ClickItem(dialog, kForce);
}

struct BuildOutcome {
    bool finished = false;     // the report shows (Open folder enabled)
    HWND messageBox = nullptr; // or a message box came
    std::wstring status;
    std::vector<std::wstring> lines;
};

// Clicks Build and waits for the report or a message box.
BuildOutcome BuildInDialog(const Designer& designer, HWND dialog) {
    BuildOutcome outcome;
    ClickItem(dialog, IDOK);
    for (int i = 0; i < 1200 && !outcome.finished && !outcome.messageBox; ++i) {
        Sleep(100);
        outcome.finished = IsWindowEnabled(GetDlgItem(dialog, kOpenFolder)) != FALSE;
        for (HWND window : driver::WindowsOf(designer.process.Id()))
            if (driver::IsMessageBox(window))
                outcome.messageBox = window;
    }
    outcome.status = driver::ControlText(dialog, kStatus);
    outcome.lines = ListLines(GetDlgItem(dialog, kLog));
    return outcome;
}

// Changes are saved first; a packed medium built through the dialog holds MENU.DAT, Start.exe and
// Autorun.inf, its report lists them, Open folder shows it, and its Start.exe starts the menu. The
// folder is remembered for the project, and a second medium into it is refused with the reason.
TEST(DesignerMedium, PackedMediumStartsItsMenuFromStartExe) {
    Medium medium;
    const std::wstring title = L"Built medium";
    ASSERT_TRUE(NewProject(medium.Path(L"project"), L"subpages", title));
    const std::wstring disc = medium.Path(L"disc");
    const std::wstring startMenu = medium.Path(L"project\\RESOURCE\\START.MENU");
    const std::string before = fixture::ReadBytes(startMenu);
    Designer designer = StartDesigner(startMenu);
    ASSERT_NE(designer.window, nullptr);
    // An unsaved change (the first object duplicated) is saved before the medium is laid out.
    const HWND canvas = FindWindowExW(designer.window, nullptr, L"DesignerCanvas", nullptr);
    ASSERT_NE(canvas, nullptr);
    driver::SendClick(canvas, 2, 2);
    Sleep(200);
    Chord(0, VK_TAB);
    Chord(VK_CONTROL, 'D');
    for (int i = 0; i < 50 && driver::WindowText(designer.window) != L"START.MENU* - Designer"; ++i)
        Sleep(100);
    ASSERT_EQ(driver::WindowText(designer.window), L"START.MENU* - Designer");

    HWND dialog = OpenBuildMediumDialog(designer);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::WindowText(designer.window), L"START.MENU - Designer");
    EXPECT_NE(fixture::ReadBytes(startMenu), before);
    ChooseMediumOptions(dialog, {kPacked, disc});
    BuildOutcome outcome = BuildInDialog(designer, dialog);
    ASSERT_TRUE(outcome.finished) << (outcome.messageBox
                                          ? driver::ControlText(outcome.messageBox, 0xFFFF)
                                          : outcome.status);
    EXPECT_EQ(outcome.status, L"The medium was written to " + disc + L".");
    for (const wchar_t* name :
         {L"Menu\\MENU.DAT", L"Menu\\Menu.exe", L"Start.exe", L"Autorun.inf"}) {
        EXPECT_TRUE(IsFile(disc + L"\\" + name)) << name;
        EXPECT_TRUE(HasLine(outcome.lines, L"Written: " + disc + L"\\" + name)) << name;
    }
    EXPECT_FALSE(IsFile(disc + L"\\Menu\\RESOURCE\\START.MENU")) << "packed, not loose";
    EXPECT_EQ(driver::ControlText(dialog, IDCANCEL), L"Close");
    // Open folder shows the medium's folder in the file manager.
    ClickItem(dialog, kOpenFolder);
    HWND folderWindow = nullptr;
    for (int i = 0; i < 200 && !folderWindow; ++i) {
        Sleep(100);
        for (HWND window : driver::WindowsOf(0))
            if (driver::WindowText(window).find(L"disc") != std::wstring::npos)
                folderWindow = window;
    }
    ASSERT_NE(folderWindow, nullptr) << "a window shows the medium's folder";
    PostMessageW(folderWindow, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntilGone(folderWindow));
    driver::BringToFront(dialog);
    ClickItem(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(dialog));

    Process start;
    ASSERT_TRUE(start.Start(disc + L"\\Start.exe"));
    HWND menu = driver::WaitForWindow(0, title, 30000);
    ASSERT_NE(menu, nullptr) << "the medium's menu opens";
    steps::CloseMenuWindow(menu);
    EXPECT_TRUE(start.WaitForExit(20000));

    // Asked again, the dialog proposes the folder used; a medium is not laid out over another.
    dialog = OpenBuildMediumDialog(designer);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ControlText(dialog, kFolder), disc);
    outcome = BuildInDialog(designer, dialog);
    ASSERT_NE(outcome.messageBox, nullptr);
    const std::wstring refusal = driver::ControlText(outcome.messageBox, 0xFFFF);
    EXPECT_EQ(refusal.rfind(L"Nothing was written: ", 0), 0u) << refusal;
    EXPECT_NE(refusal.find(L"already holds Start.exe"), std::wstring::npos) << refusal;
    driver::ClickControl(outcome.messageBox, IDOK);
    EXPECT_EQ(driver::ControlText(dialog, kStatus), refusal);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kOpenFolder)));
    ClickItem(dialog, IDCANCEL);
    EXPECT_TRUE(WaitUntilGone(dialog));
}

// The password is typed twice: two different ones are refused and nothing is written. The built
// menu asks for it (a short one as the menu's dialog pads it), says a wrong one is not correct
// and opens on the right one; the project's own page is not changed.
TEST(DesignerMedium, PasswordIsAskedByTheBuiltMenuAndTheProjectStaysAsItWas) {
    Medium medium;
    const std::wstring title = L"Protected medium";
    ASSERT_TRUE(NewProject(medium.Path(L"project"), L"single", title));
    const std::wstring startMenu = medium.Path(L"project\\RESOURCE\\START.MENU");
    const std::string before = fixture::ReadBytes(startMenu);
    const std::wstring disc = medium.Path(L"disc");
    Designer designer = StartDesigner(startMenu);
    ASSERT_NE(designer.window, nullptr);

    HWND dialog = OpenBuildMediumDialog(designer);
    ASSERT_NE(dialog, nullptr);
    ChooseMediumOptions(dialog, {kLoose, disc, L"abc", L"abd", true});
    ClickItem(dialog, IDOK);
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(driver::ControlText(box, 0xFFFF),
              L"The two passwords differ; type the same password twice.");
    driver::ClickControl(box, IDOK);
    ASSERT_TRUE(WaitUntilGone(box));
    EXPECT_TRUE(FolderNames(disc).empty()) << "nothing was written";

    TypeInto(dialog, kConfirm, L"abc");
    const BuildOutcome outcome = BuildInDialog(designer, dialog);
    ASSERT_TRUE(outcome.finished) << outcome.status;
    ClickItem(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(dialog));
    EXPECT_EQ(fixture::ReadBytes(startMenu), before);

    Process menu;
    ASSERT_TRUE(menu.Start(disc + L"\\Menu\\Menu.exe"));
    for (const wchar_t* entry : {L"abcd", L"abc"}) {
        HWND password = driver::WaitForWindow(menu.Id(), L"Password");
        ASSERT_NE(password, nullptr) << entry;
        driver::BringToFront(password);
        const HWND edit = GetDlgItem(password, kMenuPasswordEdit);
        driver::SendClick(edit, 10, 5);
        Sleep(150);
        Type(entry);
        Chord(0, VK_RETURN);
        if (std::wstring(entry) == L"abc")
            break;
        HWND wrong = driver::WaitForMessageBox(menu.Id());
        ASSERT_NE(wrong, nullptr);
        EXPECT_EQ(driver::ControlText(wrong, 0xFFFF), L"The password is not correct!");
        driver::ClickControl(wrong, IDOK);
        ASSERT_TRUE(WaitUntilGone(wrong));
    }
    HWND window = driver::WaitForWindow(menu.Id(), title);
    ASSERT_NE(window, nullptr) << "the right password opens the menu";
    steps::CloseMenuWindow(window);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

// A page of hexadecimal pairs: the password chosen for the medium is written in pairs too, so the
// built menu asks for it in every layout, and Autorun.inf names the title the menu shows.
TEST(DesignerMedium, HexPairsPageAsksForTheMediumsPasswordInEveryLayout) {
    Medium medium;
    const std::wstring title = L"Locked medium";
    const std::wstring startMenu = medium.Path(L"project\\RESOURCE\\START.MENU");
    ASSERT_TRUE(medium.AddUtf16(
        L"project\\RESOURCE\\START.MENU",
        fixture::HexPairsPage(fixture::ProjectText(L"Main", title, 300, 200, L"(0,0,255)"))));
    Designer designer = StartDesigner(startMenu);
    ASSERT_NE(designer.window, nullptr);
    const struct {
        int layout;
        const wchar_t* folder;
    } layouts[] = {{kLoose, L"loose"}, {kPacked, L"packed"}, {kSingle, L"single"}};
    for (const auto& layout : layouts) {
        const std::wstring disc = medium.Path(layout.folder);
        HWND dialog = OpenBuildMediumDialog(designer);
        ASSERT_NE(dialog, nullptr) << layout.folder;
        ChooseMediumOptions(dialog, {layout.layout, disc, L"abcde", L"abcde", true});
        const BuildOutcome outcome = BuildInDialog(designer, dialog);
        ASSERT_TRUE(outcome.finished) << layout.folder << ": " << outcome.status;
        ClickItem(dialog, IDCANCEL);
        ASSERT_TRUE(WaitUntilGone(dialog));
        const std::wstring autorun = fixture::FileText(disc + L"\\Autorun.inf");
        EXPECT_NE(autorun.find(L"\r\nlabel=" + title + L"\r\n"), std::wstring::npos)
            << layout.folder;

        Process menu;
        ASSERT_TRUE(menu.Start(disc + L"\\Menu\\Menu.exe")) << layout.folder;
        HWND password = driver::WaitForWindow(menu.Id(), L"Password");
        ASSERT_NE(password, nullptr) << layout.folder << ": the menu asks for no password";
        driver::BringToFront(password);
        driver::SendClick(GetDlgItem(password, kMenuPasswordEdit), 10, 5);
        Sleep(150);
        Type(L"abcde");
        Chord(0, VK_RETURN);
        HWND window = driver::WaitForWindow(menu.Id(), title);
        ASSERT_NE(window, nullptr) << layout.folder << ": the password opens the menu";
        steps::CloseMenuWindow(window);
        EXPECT_TRUE(menu.WaitForExit(10000)) << layout.folder;
    }
}

// Cancel while the worker copies a large project: the dialog answers meanwhile, shows the copy's
// progress, closes once the worker stopped, and neither the medium nor its staging folder is left.
TEST(DesignerMedium, CancelStopsTheLayoutAndLeavesNothing) {
    Medium medium;
    ASSERT_TRUE(NewProject(medium.Path(L"project"), L"single", L"Large"));
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(medium.AddFile(L"project\\RESOURCE\\many\\" + std::to_wstring(i) + L".txt",
                                   std::vector<uint8_t>(100, 'x')));
    const std::vector<std::wstring> around = FolderNames(medium.Root());
    Designer designer = StartDesigner(medium.Path(L"project\\RESOURCE\\START.MENU"));
    ASSERT_NE(designer.window, nullptr);
    HWND dialog = OpenBuildMediumDialog(designer);
    ASSERT_NE(dialog, nullptr);
    ChooseMediumOptions(dialog, {kLoose, medium.Path(L"disc")});
    ClickItem(dialog, IDOK);

    const HWND log = GetDlgItem(dialog, kLog);
    bool copying = false;
    for (int i = 0; i < 600 && !copying; ++i) {
        Sleep(20);
        for (const std::wstring& line : ListLines(log))
            copying = copying || line.rfind(L"Copying: ", 0) == 0;
    }
    ASSERT_TRUE(copying) << "the copy's progress shows while it runs";
    DWORD_PTR answer = 0;
    EXPECT_NE(SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer), 0)
        << "the dialog answers while the worker runs";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    ClickItem(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(dialog, 60000));
    EXPECT_EQ(FolderNames(medium.Root()), around) << "no medium and no staging folder";
    EXPECT_TRUE(designer.process.Running());
}

// Under a German user interface the dialog, its questions, its report and its refusals are
// German.
TEST(DesignerMedium, GermanDialogAndReport) {
    Medium medium;
    ASSERT_TRUE(NewProject(medium.Path(L"project"), L"single", L"Deutsch"));
    const std::wstring disc = medium.Path(L"disc");
    Designer designer = StartDesigner(medium.Path(L"project\\RESOURCE\\START.MENU"));
    ASSERT_NE(designer.window, nullptr);
    HWND dialog = OpenBuildMediumDialog(designer, L"Medium erstellen");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ControlText(dialog, IDOK), L"&Erstellen");
    EXPECT_EQ(driver::ControlText(dialog, kProtect), L"Menü mit einem &Passwort schützen");
    ChooseMediumOptions(dialog, {kSingle, disc, L"geheim", L"geheim!", true});
    ClickItem(dialog, IDOK);
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(driver::ControlText(box, 0xFFFF), L"Die beiden Passwörter sind verschieden; geben "
                                                L"Sie zweimal dasselbe Passwort ein.");
    driver::ClickControl(box, IDOK);
    ASSERT_TRUE(WaitUntilGone(box));
    TypeInto(dialog, kConfirm, L"geheim");
    const BuildOutcome outcome = BuildInDialog(designer, dialog);
    ASSERT_TRUE(outcome.finished) << outcome.status;
    EXPECT_EQ(outcome.status, L"Das Medium wurde nach " + disc + L" geschrieben.");
    EXPECT_TRUE(HasLine(outcome.lines, L"Geschrieben: " + disc + L"\\Menu\\Menu.exe"));
    EXPECT_EQ(driver::ControlText(dialog, IDCANCEL), L"Schließen");
    ClickItem(dialog, IDCANCEL);
    EXPECT_TRUE(WaitUntilGone(dialog));

    // The reason a second medium into that folder is refused is German too.
    dialog = OpenBuildMediumDialog(designer, L"Medium erstellen");
    ASSERT_NE(dialog, nullptr);
    const BuildOutcome refused = BuildInDialog(designer, dialog);
    ASSERT_NE(refused.messageBox, nullptr);
    EXPECT_EQ(driver::ControlText(refused.messageBox, 0xFFFF),
              L"Es wurde nichts geschrieben: \"" + disc +
                  L"\" enthält schon Start.exe; wählen Sie einen leeren Ordner, oder entfernen "
                  L"Sie es zuerst.");
    driver::ClickControl(refused.messageBox, IDOK);
    ClickItem(dialog, IDCANCEL);
    EXPECT_TRUE(WaitUntilGone(dialog));
}

// A designer without Menu.exe and Start.exe beside it says so instead of opening the dialog.
TEST(DesignerMedium, MissingProgramsAreNamed) {
    Medium medium;
    ASSERT_TRUE(NewProject(medium.Path(L"project"), L"single", L"Alone"));
    ASSERT_TRUE(medium.CopyProgram(L"Designer.exe", L"tools\\Designer.exe"));
    Designer designer;
    designer.window = driver::StartWithWindow(designer.process, medium.Path(L"tools\\Designer.exe"),
                                              Quoted(medium.Path(L"project\\RESOURCE\\START.MENU")),
                                              L"START.MENU - Designer");
    ASSERT_NE(designer.window, nullptr);
    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'B');
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(driver::ControlText(box, 0xFFFF),
              L"A medium needs Menu.exe and Start.exe beside the designer, in " +
                  medium.Path(L"tools") + L"; they are missing there.");
    driver::ClickControl(box, IDOK);
    EXPECT_TRUE(WaitUntilGone(box));
}
