// File > Build medium under real input: a project made from a template is laid out through the
// dialog, the medium's Start.exe and Menu.exe are started and their menu found; a password chosen
// there is asked for by the built menu while the project keeps its own page; a medium built again
// into its folder replaces the old one when the designer says so; the launcher window set there
// is what the medium's Start.exe shows.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "MediumSteps.h"
#include "MenuSteps.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
using namespace medium_steps;

namespace {

// Control ids of the launcher window dialog.
constexpr int kLauncherLabel = 1701, kLauncherInfo1 = 1702, kLauncherInfo2 = 1703,
              kLauncherStartDelay = 1706, kLauncherCloseDelay = 1707;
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

// Every file below a folder with its bytes, and every folder, by their paths.
std::map<std::wstring, std::string> FolderState(const std::wstring& folder) {
    std::map<std::wstring, std::string> state;
    for (const std::wstring& name : FolderNames(folder)) {
        const std::wstring path = folder + L"\\" + name;
        if (IsFile(path)) {
            state[path] = fixture::ReadBytes(path);
            continue;
        }
        state[path + L"\\"];
        for (auto& inner : FolderState(path))
            state.insert(std::move(inner));
    }
    return state;
}

bool HasLine(const std::vector<std::wstring>& lines, const std::wstring& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

// Clicks Build into a folder that holds a medium, answers the question with answer (IDYES or
// IDNO) and gives its text.
std::wstring AnswerReplaceQuestion(const Designer& designer, HWND dialog, int answer) {
    ClickItem(dialog, IDOK);
    const HWND question = driver::WaitForMessageBox(designer.process.Id(), 10000);
    if (!question)
        return L"(no question)";
    const std::wstring text = driver::ControlText(question, 0xFFFF);
    driver::ClickControl(question, answer);
    WaitUntilGone(question);
    return text;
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

    // Asked again, the dialog proposes the folder used, and the medium there is replaced only when
    // the designer says so: No changes nothing, Yes puts the new (loose) medium in its place.
    dialog = OpenBuildMediumDialog(designer);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ControlText(dialog, kFolder), disc);
    const auto packed = FolderState(disc);
    ClickItem(dialog, kLoose);
    EXPECT_EQ(AnswerReplaceQuestion(designer, dialog, IDNO),
              L"\"" + disc +
                  L"\" already holds a medium built before. Replace it?\n\nThe new medium is "
                  L"built first; the old one is removed only once the new one is complete.");
    EXPECT_EQ(FolderState(disc), packed);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    AnswerReplaceQuestion(designer, dialog, IDYES);
    outcome = WaitForBuild(designer, dialog);
    ASSERT_TRUE(outcome.finished) << outcome.status;
    EXPECT_EQ(outcome.status, L"The medium in " + disc + L" was replaced.");
    EXPECT_TRUE(IsFile(disc + L"\\Menu\\RESOURCE\\START.MENU"));
    EXPECT_FALSE(IsFile(disc + L"\\Menu\\MENU.DAT")) << "the packed medium is gone";
    EXPECT_EQ(FolderNames(disc),
              (std::vector<std::wstring>{L"Autorun.inf", L"Menu", L"Start.exe"}));
    ClickItem(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(dialog));

    // A file of the designer's own beside the medium: the folder is not replaced, not a byte
    // changes, and the reason names the file.
    ASSERT_TRUE(medium.AddFile(L"disc\\notes.txt", {'m', 'i', 'n', 'e'}));
    const auto withNotes = FolderState(disc);
    dialog = OpenBuildMediumDialog(designer);
    ASSERT_NE(dialog, nullptr);
    outcome = BuildInDialog(designer, dialog);
    ASSERT_NE(outcome.messageBox, nullptr);
    const std::wstring refusal = driver::ControlText(outcome.messageBox, 0xFFFF);
    EXPECT_EQ(refusal, L"Nothing was written: \"" + disc +
                           L"\" holds a medium's files and also \"notes.txt\"; a folder that holds "
                           L"other files is never replaced. Choose an empty folder, or remove what "
                           L"is there first.");
    driver::ClickControl(outcome.messageBox, IDOK);
    EXPECT_EQ(driver::ControlText(dialog, kStatus), refusal);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kOpenFolder)));
    EXPECT_EQ(FolderState(disc), withNotes);
    ClickItem(dialog, IDCANCEL);
    EXPECT_TRUE(WaitUntilGone(dialog));
}

// The launcher window set in its dialog (a delay it would not take is refused there) lands in
// the medium's Autorun.inf and shows in its Start.exe, and is kept for the project's next
// medium; a title longer than Windows shows is cut in the label, and the report says so.
TEST(DesignerMedium, LauncherWindowSetInTheDialogShowsInStartExe) {
    Medium medium;
    const std::wstring title = L"A designer's title longer than Windows shows";
    ASSERT_TRUE(NewProject(medium.Path(L"project"), L"single", title));
    const std::wstring disc = medium.Path(L"disc");
    Designer designer = StartDesigner(medium.Path(L"project\\RESOURCE\\START.MENU"));
    ASSERT_NE(designer.window, nullptr);
    HWND dialog = OpenBuildMediumDialog(designer);
    ASSERT_NE(dialog, nullptr);
    ChooseMediumOptions(dialog, {kLoose, disc});

    ClickItem(dialog, kLauncher);
    HWND launcher = driver::WaitForWindow(designer.process.Id(), L"Launcher window");
    ASSERT_NE(launcher, nullptr);
    TypeInto(launcher, kLauncherLabel, L"Demo CD 2027");
    TypeInto(launcher, kLauncherInfo1, L"Gleich geht es los");
    TypeInto(launcher, kLauncherInfo2, L"Bitte warten");
    TypeInto(launcher, kLauncherStartDelay, L"11");
    ClickItem(launcher, IDOK);
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(driver::ControlText(box, 0xFFFF), L"MIRO-DELAY1 takes whole seconds from 1 to 10.");
    driver::ClickControl(box, IDOK);
    ASSERT_TRUE(WaitUntilGone(box));
    // A long start delay: the launcher's window stays while it is looked at.
    TypeInto(launcher, kLauncherStartDelay, L"10");
    TypeInto(launcher, kLauncherCloseDelay, L"1");
    ClickItem(launcher, IDOK);
    ASSERT_TRUE(WaitUntilGone(launcher));

    const BuildOutcome outcome = BuildInDialog(designer, dialog);
    ASSERT_TRUE(outcome.finished) << outcome.status;
    const std::wstring label = title.substr(0, 32);
    EXPECT_TRUE(HasLine(outcome.lines, L"Note: Windows shows at most 32 characters of a medium's "
                                       L"label, so Autorun.inf labels it \"" +
                                           label + L"\"."));
    ClickItem(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(dialog));
    const std::string autorun = fixture::ReadBytes(disc + L"\\Autorun.inf");
    ASSERT_GE(autorun.size(), 2u);
    EXPECT_EQ(autorun.substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(autorun.data() + 2),
                           (autorun.size() - 2) / 2),
              L"[autorun]\r\nopen=Start.exe\r\nicon=Start.exe\r\nlabel=" + label +
                  L"\r\n\r\nMIRO-LABEL=Demo CD 2027\r\nMIRO-INFO1=Gleich geht es los\r\n"
                  L"MIRO-INFO2=Bitte warten\r\nMIRO-DELAY1=10\r\nMIRO-DELAY2=1\r\n");

    // Asked again, the dialog keeps the launcher window of the medium built.
    dialog = OpenBuildMediumDialog(designer);
    ASSERT_NE(dialog, nullptr);
    ClickItem(dialog, kLauncher);
    launcher = driver::WaitForWindow(designer.process.Id(), L"Launcher window");
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(driver::ControlText(launcher, kLauncherLabel), L"Demo CD 2027");
    EXPECT_EQ(driver::ControlText(launcher, kLauncherInfo2), L"Bitte warten");
    EXPECT_EQ(driver::ControlText(launcher, kLauncherStartDelay), L"10");
    ClickItem(launcher, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(launcher));
    ClickItem(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(dialog));

    Process start;
    ASSERT_TRUE(start.Start(disc + L"\\Start.exe"));
    HWND window = driver::WaitForWindow(start.Id(), L"Start - Kestrane Menu");
    ASSERT_NE(window, nullptr);
    const HWND form = GetWindow(window, GW_CHILD);
    EXPECT_EQ(driver::ControlText(form, 1000), L"Demo CD 2027");
    EXPECT_EQ(driver::ControlText(form, 1001), L"Gleich geht es los");
    EXPECT_EQ(driver::ControlText(form, 1002), L"Bitte warten");
    start.Kill();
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
    EXPECT_EQ(driver::ControlText(dialog, kAllFiles), L"&Alle Dateien aus RESOURCE packen");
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

    // The question before a medium is replaced, and the reason a folder with other files is not,
    // are German too.
    dialog = OpenBuildMediumDialog(designer, L"Medium erstellen");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(AnswerReplaceQuestion(designer, dialog, IDNO),
              L"\"" + disc +
                  L"\" enthält schon ein früher erstelltes Medium. Soll es ersetzt werden?\n\nDas "
                  L"neue Medium wird zuerst erstellt; das alte wird erst entfernt, wenn das neue "
                  L"vollständig ist.");
    ASSERT_TRUE(medium.AddFile(L"disc\\Notiz.txt", {'x'}));
    const BuildOutcome refused = BuildInDialog(designer, dialog);
    ASSERT_NE(refused.messageBox, nullptr);
    EXPECT_EQ(driver::ControlText(refused.messageBox, 0xFFFF),
              L"Es wurde nichts geschrieben: \"" + disc +
                  L"\" enthält die Dateien eines Mediums und auch \"Notiz.txt\"; ein Ordner mit "
                  L"anderen Dateien wird nie ersetzt. Wählen Sie einen leeren Ordner, oder "
                  L"entfernen Sie zuerst, was darin liegt.");
    driver::ClickControl(refused.messageBox, IDOK);
    ClickItem(dialog, IDCANCEL);
    EXPECT_TRUE(WaitUntilGone(dialog));
}

// A packed medium keeps the icon on disk where the page names it, carries the programs' licences
// beside the menu, and leaves a file of RESOURCE that nothing names out of MENU.DAT, saying so;
// with "Pack all files" ticked it packs that file too.
TEST(DesignerMedium, PackedMediumCarriesWhatTheMenuReadsAndListsWhatItLeavesOut) {
    Medium medium;
    ASSERT_TRUE(NewProject(medium.Path(L"project"), L"single", L"Carried"));
    ASSERT_TRUE(medium.AddAnsi(L"project\\RESOURCE\\unused.txt", "nobody names this"));
    Designer designer = StartDesigner(medium.Path(L"project\\RESOURCE\\START.MENU"));
    ASSERT_NE(designer.window, nullptr);
    const std::wstring leftOut =
        L"Left out of the menu's archive, as no page, link or setting names it: "
        L"RESOURCE\\unused.txt";
    for (const bool allFiles : {false, true}) {
        const std::wstring disc = medium.Path(allFiles ? L"all" : L"named");
        HWND dialog = OpenBuildMediumDialog(designer);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(driver::ControlText(dialog, kAllFiles), L"Pack &all files of RESOURCE");
        MediumChoice choice{kPacked, disc};
        choice.allFiles = allFiles;
        ChooseMediumOptions(dialog, choice);
        const BuildOutcome outcome = BuildInDialog(designer, dialog);
        ASSERT_TRUE(outcome.finished) << outcome.status;
        for (const wchar_t* name :
             {L"Menu\\RESOURCE\\menu.ico", L"Menu\\LICENSE", L"Menu\\THIRD-PARTY-NOTICES.txt"}) {
            EXPECT_TRUE(IsFile(disc + L"\\" + name)) << name;
            EXPECT_TRUE(HasLine(outcome.lines, L"Written: " + disc + L"\\" + name)) << name;
        }
        EXPECT_EQ(fixture::ReadBytes(disc + L"\\Menu\\RESOURCE\\menu.ico"),
                  fixture::ReadBytes(medium.Path(L"project\\RESOURCE\\menu.ico")));
        EXPECT_EQ(HasLine(outcome.lines, leftOut), !allFiles) << allFiles;
        // Entry names stand in the archive's directory as they are.
        const std::string archive = fixture::ReadBytes(disc + L"\\Menu\\MENU.DAT");
        EXPECT_EQ(archive.find("unused.txt") != std::string::npos, allFiles) << allFiles;
        EXPECT_NE(archive.find("logo.bmp"), std::string::npos) << allFiles;
        ClickItem(dialog, IDCANCEL);
        ASSERT_TRUE(WaitUntilGone(dialog));
    }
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
              L"A medium needs Menu.exe, Start.exe, LICENSE and THIRD-PARTY-NOTICES.txt beside the "
              L"designer, in " +
                  medium.Path(L"tools") + L"; they are missing there.");
    driver::ClickControl(box, IDOK);
    EXPECT_TRUE(WaitUntilGone(box));
}
