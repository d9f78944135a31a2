// The link editor of Designer.exe under real input: a button's function is chosen, its fields are
// typed, and the saved page file holds the link and the button's option; one Ctrl+Z takes the
// whole edit back.
#include "DesignerLinkSteps.h"
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "GridSteps.h"
#include "MenuSteps.h"
#include "PagesSteps.h"
#include "edit/LinkEdit.h"
#include "programs/designer/LinkResource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using driver::Chord;
using driver::Type;
using driver::WaitForTitle;
using fixture::FileText;
using fixture::kStartPage;
using fixture::Medium;
using steps::ClickControl;
using steps::Designer;
using steps::StartDesigner;
using steps::WaitForDialog;
using steps::WrittenValue;

namespace {

const wchar_t kTitle[] = L"START.MENU - Designer";
const wchar_t kModifiedTitle[] = L"START.MENU* - Designer";
const wchar_t kLink[] =
    L"LINKTEXT=First\u00A6FUNC=OPENDOC\u00A6DOC_FILE=a.pdf\u00A6TOOLTIP=Tip\u00A6"
    L" /* keep */";

// One button (its link with a comment) on a page that registers two sub pages.
std::wstring LinkPage() {
    return fixture::ProjectText(L"Main", L"Link page", 400, 300, L"(255,255,255)",
                                L"[SUBMENUS]\r\nSUBMENU-000=SUB1.MENU\r\nSUBMENU-001=HELP.MENU\r\n"
                                L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\n"
                                L"POSITION=(100,100,250,140)\r\nLINK=" +
                                    std::wstring(kLink) + L"\r\n");
}

// The functions in the chooser, by their number.
enum Function {
    kUndef,
    kOpenDoc,
    kStartExe,
    kImage,
    kSubMenu,
    kEmail,
    kFind,
    kExplore,
    kExit,
    kUnpack,
    kSound,
    kMessage,
    kPopup,
    kListBox
};

// The control's text once it is the expected one (typed keys may still be on their way), or as
// it is after a while.
std::wstring WaitForText(HWND control, const std::wstring& expected) {
    std::wstring text = driver::ControlText(control);
    for (int i = 0; i < 60 && text != expected; ++i) {
        Sleep(50);
        text = driver::ControlText(control);
    }
    return text;
}

// Expects a control of the dialog to show the text (once the keys typed have arrived).
void ExpectText(HWND dialog, int id, const std::wstring& expected) {
    EXPECT_EQ(WaitForText(GetDlgItem(dialog, id), expected), expected) << "control " << id;
}

bool WaitGone(HWND window) {
    for (int i = 0; i < 100 && IsWindow(window) && IsWindowVisible(window); ++i)
        Sleep(50);
    return !IsWindow(window) || !IsWindowVisible(window);
}

// Clicks into an edit of the dialog and types at its end.
void TypeInto(HWND dialog, int id, const std::wstring& text) {
    HWND control = GetDlgItem(dialog, id);
    EXPECT_TRUE(IsWindowVisible(control)) << id;
    driver::SendClick(control, 5, 5);
    Sleep(200);
    Chord(VK_CONTROL, VK_END);
    Type(text);
}

// Saves with Ctrl+S; changed: the page has an edit that is still on its way, so the title says
// it is modified before the save makes it clean again.
void SaveLinks(const Designer& designer, bool changed = true) {
    if (changed)
        EXPECT_TRUE(WaitForTitle(designer.window, kModifiedTitle));
    steps::Save(designer, kTitle);
}

// Picks an item of a combo box with the arrow keys, the list dropped down by a click on its
// arrow, and takes it with Return; true once the combo box has it chosen.
bool PickFromCombo(HWND combo, LRESULT index) {
    RECT box{};
    GetClientRect(combo, &box);
    driver::SendClick(combo, box.right - 8, box.bottom / 2);
    Sleep(300);
    // Down from no selection reaches the first item.
    for (int i = 0; i < 40 && SendMessageW(combo, CB_GETCURSEL, 0, 0) != index; ++i)
        Chord(0, SendMessageW(combo, CB_GETCURSEL, 0, 0) > index ? VK_UP : VK_DOWN);
    Chord(0, VK_RETURN);
    for (int i = 0; i < 60 && SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0); ++i)
        Sleep(50);
    return SendMessageW(combo, CB_GETCURSEL, 0, 0) == index;
}

} // namespace

// Helpers that drive the link editor; an end-to-end test across the designer's parts uses them.

// Selects the object at a canvas point and opens the link editor with Ctrl+L; the dialog or null.
HWND OpenLinkEditor(HWND window, HWND canvas, DWORD processId, int x, int y) {
    driver::BringToFront(window);
    driver::SendClick(canvas, x, y);
    Sleep(300);
    Chord(VK_CONTROL, 'L');
    return WaitForDialog(processId);
}

// Chooses a function (its number in the chooser) with the mouse and the arrow keys.
void ChooseLinkFunction(HWND dialog, int function) {
    EXPECT_TRUE(PickFromCombo(GetDlgItem(dialog, IDC_LINK_FUNCTION), function)) << function;
}

// Links the selected button of the designer to a sub page chosen from the editor's list of
// pages, and takes it with OK. False when a step did not come about.
bool LinkSelectedButtonToPage(HWND window, DWORD processId, const std::wstring& page) {
    driver::BringToFront(window);
    Chord(VK_CONTROL, 'L');
    HWND dialog = WaitForDialog(processId);
    if (!dialog) {
        ADD_FAILURE() << "Ctrl+L shows no link editor";
        return false;
    }
    ChooseLinkFunction(dialog, kSubMenu);
    HWND pages = GetDlgItem(dialog, IDC_LINK_PAGE);
    const LRESULT index = SendMessageW(pages, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(page.c_str()));
    if (!IsWindowVisible(pages) || index < 0) {
        ADD_FAILURE() << "the pages do not list " << std::string(page.begin(), page.end());
        return false;
    }
    PickFromCombo(pages, index);
    const std::wstring chosen = driver::ControlText(pages);
    if (chosen != page) {
        ADD_FAILURE() << "the page is not chosen: " << std::string(chosen.begin(), chosen.end());
        return false;
    }
    ClickControl(dialog, IDOK);
    return WaitGone(dialog);
}

std::vector<std::wstring> LinkEditorPages(HWND window, DWORD processId) {
    driver::BringToFront(window);
    Chord(VK_CONTROL, 'L');
    HWND dialog = WaitForDialog(processId);
    if (!dialog) {
        ADD_FAILURE() << "Ctrl+L shows no link editor";
        return {};
    }
    ChooseLinkFunction(dialog, kSubMenu);
    HWND pages = GetDlgItem(dialog, IDC_LINK_PAGE);
    std::vector<std::wstring> names;
    const LRESULT count = SendMessageW(pages, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t name[300] = L"";
        if (SendMessageW(pages, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) < 300)
            SendMessageW(pages, CB_GETLBTEXT, static_cast<WPARAM>(i),
                         reinterpret_cast<LPARAM>(name));
        names.push_back(name);
    }
    ClickControl(dialog, IDCANCEL);
    EXPECT_TRUE(WaitGone(dialog));
    return names;
}

// STARTEXE with program, parameters and the copy ticked: the link keeps its text, tooltip and
// comment, drops the document, and the copy is the button's own OPTION. One Ctrl+Z undoes it all.
TEST(DesignerLink, StartProgramWithCopyIsSavedAsLinkAndOptionAndUndoneAtOnce) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, LinkPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);

    HWND dialog = OpenLinkEditor(designer.window, designer.canvas, designer.process.Id(), 150, 120);
    ASSERT_NE(dialog, nullptr) << "Ctrl+L opens the link editor";
    EXPECT_EQ(driver::WindowText(dialog), L"Link");
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_FUNCTION)), L"Open a document");
    ExpectText(dialog, IDC_LINK_DESCRIPTION, L"Opens the document a.pdf.");

    ChooseLinkFunction(dialog, kStartExe);
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_FUNCTION)), L"Start a program");
    ExpectText(dialog, IDC_LINK_DESCRIPTION, L"Does nothing as long as \"Program\" is empty.");
    TypeInto(dialog, IDC_LINK_EDIT0, L"MIRO-FILECOPY.EXE");
    TypeInto(dialog, IDC_LINK_EDIT0 + 1, L"/SRC=<%CURRENTDIR%\\Tool>");
    ExpectText(
        dialog, IDC_LINK_DESCRIPTION,
        L"Starts the program MIRO-FILECOPY.EXE with the parameters /SRC=<%CURRENTDIR%\\Tool>. "
        L"If that fails, the menu shows the system's message.");
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_COPYAPP)),
              L"&Copy the application before starting it");
    ClickControl(dialog, IDC_LINK_COPYAPP);
    ExpectText(dialog, IDC_LINK_DESCRIPTION,
               L"Asks where to copy the application, then starts the copy program "
               L"MIRO-FILECOPY.EXE. If that fails, the menu shows the system's message.");
    ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitGone(dialog));
    EXPECT_TRUE(WaitForTitle(designer.window, kModifiedTitle));
    SaveLinks(designer);
    EXPECT_EQ(
        WrittenValue(file, L"BUTTON-000", L"LINK"),
        L"LINKTEXT=First\u00A6FUNC=STARTEXE\u00A6EXE_FILE=MIRO-FILECOPY.EXE\u00A6"
        L"PARAM_FILE=/SRC=<%CURRENTDIR%\\Tool>\u00A6ERROR_FILE=%INTERN%\u00A6TOOLTIP=Tip\u00A6"
        L" /* keep */");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"OPTION"), L"COPYAPP");

    // The dialog opens on what was written; unticking the copy removes the option again.
    dialog = OpenLinkEditor(designer.window, designer.canvas, designer.process.Id(), 150, 120);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_LINK_COPYAPP), BST_CHECKED);
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_EDIT0 + 1)),
              L"/SRC=<%CURRENTDIR%\\Tool>");
    ClickControl(dialog, IDCANCEL);
    ASSERT_TRUE(WaitGone(dialog));

    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'Z');
    SaveLinks(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"LINK"), kLink);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"OPTION"), L"(none)");
}

// Each function shows exactly its fields; what the others held is not written. Cancel writes
// nothing; a value the menu would read otherwise is refused with a message and the dialog stays.
TEST(DesignerLink, EachFunctionShowsOnlyItsFieldsAndOkDropsTheOthers) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, LinkPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);
    HWND dialog = OpenLinkEditor(designer.window, designer.canvas, designer.process.Id(), 150, 120);
    ASSERT_NE(dialog, nullptr);

    const int edit = IDC_LINK_EDIT0, browse = IDC_LINK_BROWSE0;
    const struct {
        int function;
        std::vector<int> shown; // besides the labels of the rows
    } cases[] = {
        {kUndef, {}},
        {kOpenDoc, {edit, browse, edit + 1, browse + 1, edit + 2, edit + 3, browse + 3}},
        {kStartExe, {edit, browse, edit + 1, edit + 2, browse + 2, IDC_LINK_COPYAPP}},
        {kImage, {edit, browse, edit + 1}},
        {kSubMenu, {IDC_LINK_PAGE}},
        {kEmail, {edit, IDC_LINK_MESSAGE}},
        {kFind, {edit, browse}},
        {kUnpack,
         {edit, browse, IDC_LINK_TARGET, edit + 2, edit + 3, browse + 3, edit + 4, browse + 4}},
        {kSound, {edit, browse}},
        {kMessage, {IDC_LINK_MESSAGE}},
        {kPopup, {IDC_LINK_ITEMS}},
        {kListBox, {edit, browse, edit + 1, browse + 1, IDC_LINK_ITEMS}},
    };
    for (const auto& test : cases) {
        ChooseLinkFunction(dialog, test.function);
        std::vector<int> shown;
        for (HWND child = GetWindow(dialog, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            const int id = GetDlgCtrlID(child);
            const bool label = id >= IDC_LINK_LABEL0 && id < IDC_LINK_LABEL0 + LINK_FIELD_ROWS;
            if (IsWindowVisible(child) && id >= IDC_LINK_PAGE && id <= IDC_LINK_BROWSE0 + 4 &&
                id != IDC_LINK_DESCRIPTION && id != IDC_LINK_FUNCTION_LABEL && !label)
                shown.push_back(id);
        }
        std::vector<int> expected = test.shown;
        std::sort(expected.begin(), expected.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expected) << "function " << test.function;
    }

    // Typed into one function, then another chosen: only the last one's fields are written.
    ChooseLinkFunction(dialog, kOpenDoc);
    HWND document = GetDlgItem(dialog, IDC_LINK_EDIT0);
    driver::SendClick(document, 5, 5);
    Chord(VK_CONTROL, VK_END);
    Chord(VK_SHIFT, VK_HOME);
    Type(L"%CURRENTDIR%\\b.pdf");
    TypeInto(dialog, IDC_LINK_EDIT0 + 1, L"viewer.exe");
    ExpectText(dialog, IDC_LINK_DESCRIPTION,
               L"Opens the document %CURRENTDIR%\\b.pdf. If that fails, the menu shows the "
               L"system's message.");
    ChooseLinkFunction(dialog, kMessage);
    TypeInto(dialog, IDC_LINK_MESSAGE, L"Line 1\nLine 2 /* not a comment");
    ClickControl(dialog, IDOK);
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr) << "a comment in the message is refused";
    EXPECT_EQ(driver::ControlText(box, 0xFFFF),
              L"\"Message\" cannot be written so: /* starts a comment, which the menu leaves "
              L"out.");
    EXPECT_TRUE(driver::ClickControl(box, IDOK));
    Sleep(300);
    ASSERT_TRUE(IsWindowVisible(dialog)) << "the dialog stays for the value to be mended";
    for (int i = 0; i < 17; ++i)
        Chord(0, VK_BACK);
    ExpectText(dialog, IDC_LINK_MESSAGE, L"Line 1\r\nLine 2");
    ExpectText(dialog, IDC_LINK_DESCRIPTION, L"Shows the message \"Line 1 Line 2\".");
    ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitGone(dialog));
    SaveLinks(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"LINK"),
              L"LINKTEXT=First\u00A6FUNC=MESSAGEBOX\u00A6PARAM_FILE=Line 1<BR>Line 2\u00A6"
              L"TOOLTIP=Tip\u00A6 /* keep */");

    // Cancel: nothing changes.
    const std::wstring saved = FileText(file);
    dialog = OpenLinkEditor(designer.window, designer.canvas, designer.process.Id(), 150, 120);
    ASSERT_NE(dialog, nullptr);
    ChooseLinkFunction(dialog, kExit);
    ClickControl(dialog, IDCANCEL);
    ASSERT_TRUE(WaitGone(dialog));
    EXPECT_EQ(driver::WindowText(designer.window), kTitle);
    SaveLinks(designer, false);
    EXPECT_EQ(FileText(file), saved);
}

// Return on the LINK row of the properties opens the editor; SUBMENU takes a page from the list
// of pages; Browse writes a file of the project with "%CURRENTDIR%".
TEST(DesignerLink, PageFromTheListAndBrowsedFileFromThePropertiesRow) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, LinkPage()));
    ASSERT_TRUE(medium.AddAnsi(L"Menu\\Docs\\c.pdf", "not read here"));
    ASSERT_TRUE(medium.AddUtf16(L"Menu\\RESOURCE\\HELP.MENU",
                                fixture::SubPageText(L"Help", L"Help", 400, 300, L"(0,0,255)")));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);
    driver::SendClick(designer.canvas, 150, 120);
    Sleep(300);
    ASSERT_TRUE(LinkSelectedButtonToPage(designer.window, designer.process.Id(), L"HELP.MENU"));
    SaveLinks(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"LINK"),
              L"LINKTEXT=First\u00A6FUNC=SUBMENU\u00A6DOC_FILE=HELP.MENU\u00A6TOOLTIP=Tip\u00A6"
              L" /* keep */");

    ASSERT_NE(steps::OpenGridRow(designer, L"Link"), nullptr); // the raw LINK, among the advanced
    HWND dialog = WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr) << "Return on the LINK row opens the link editor";
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_PAGE)), L"HELP.MENU");
    ExpectText(dialog, IDC_LINK_DESCRIPTION, L"Goes to the page HELP.MENU.");
    ChooseLinkFunction(dialog, kSound);
    ClickControl(dialog, IDC_LINK_BROWSE0);
    // The system's open dialog can take a while to come up the first time.
    HWND open = WaitForDialog(designer.process.Id(), dialog, 30000);
    ASSERT_NE(open, nullptr) << "Browse shows the open dialog";
    EXPECT_EQ(driver::WindowText(open), L"Choose a sound") << "titled for the sound it picks";
    Sleep(500);
    Type(medium.Path(L"Menu\\Docs\\c.pdf"));
    Chord(0, VK_RETURN);
    ASSERT_TRUE(WaitGone(open));
    ExpectText(dialog, IDC_LINK_EDIT0, L"%CURRENTDIR%\\Docs\\c.pdf");
    ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitGone(dialog));
    SaveLinks(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"LINK"),
              L"LINKTEXT=First\u00A6FUNC=PLAYSOUND\u00A6DOC_FILE=%CURRENTDIR%\\Docs\\c.pdf\u00A6"
              L"TOOLTIP=Tip\u00A6 /* keep */");
}

// Under a German user interface the editor speaks German: caption, functions, fields, sentence.
TEST(DesignerLink, GermanDialogTexts) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, LinkPage()));
    Designer designer = StartDesigner(medium.Path(kStartPage));
    ASSERT_NE(designer.canvas, nullptr);
    HWND dialog = OpenLinkEditor(designer.window, designer.canvas, designer.process.Id(), 150, 120);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::WindowText(dialog), L"Verkn\u00FCpfung");
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_FUNCTION)), L"Dokument \u00F6ffnen");
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_LABEL0)), L"&Dokument:");
    ExpectText(dialog, IDC_LINK_DESCRIPTION, L"\u00D6ffnet das Dokument a.pdf.");
    ChooseLinkFunction(dialog, kStartExe);
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_COPYAPP)),
              L"Anwendung vor dem Start &kopieren");
    ExpectText(dialog, IDC_LINK_DESCRIPTION, L"Tut nichts, solange \u201EProgramm\u201C leer ist.");
    ChooseLinkFunction(dialog, kLinkChoiceWebAddress);
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_FUNCTION)),
              L"Webadresse \u00F6ffnen");
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_LABEL0)), L"Web&adresse:");
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_LABEL0 + 1)), L"Bei F&ehler:");
    ChooseLinkFunction(dialog, kLinkChoiceMainPage);
    ExpectText(dialog, IDC_LINK_DESCRIPTION, L"Wechselt zur\u00FCck zur Hauptseite.");
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDCANCEL)), L"Abbrechen");
    ClickControl(dialog, IDCANCEL);
    EXPECT_TRUE(WaitGone(dialog));
}

namespace {

// Makes the system open https:// addresses with the probe while it lives: the shell's own
// handling of an address, with a program that records what it was given. The command the
// system had is put back.
class HttpsOpenedBy {
public:
    explicit HttpsOpenedBy(const std::wstring& program) {
        if (RegCreateKeyExW(HKEY_CLASSES_ROOT, L"https\\shell\\open\\command", 0, nullptr, 0,
                            KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_,
                            nullptr) != ERROR_SUCCESS) {
            key_ = nullptr;
            return;
        }
        wchar_t before[1024] = L"";
        DWORD size = sizeof before - sizeof(wchar_t);
        had_ = RegQueryValueExW(key_, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(before),
                                &size) == ERROR_SUCCESS;
        before_ = before;
        set_ = Write(L"\"" + program + L"\" \"%1\"");
    }
    ~HttpsOpenedBy() {
        if (!key_)
            return;
        if (had_)
            Write(before_);
        else
            RegDeleteValueW(key_, nullptr);
        RegCloseKey(key_);
    }
    HttpsOpenedBy(const HttpsOpenedBy&) = delete;
    HttpsOpenedBy& operator=(const HttpsOpenedBy&) = delete;
    bool Set() const { return set_; }

private:
    bool Write(const std::wstring& command) const {
        return RegSetValueExW(
                   key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    }
    HKEY key_ = nullptr;
    bool had_ = false;
    bool set_ = false;
    std::wstring before_;
};

// Replaces the whole text of an edit of the dialog by typing.
void TypeOver(HWND dialog, int id, const std::wstring& text) {
    driver::SendClick(GetDlgItem(dialog, id), 5, 5);
    Sleep(200);
    Chord(VK_CONTROL, VK_END);
    Chord(VK_SHIFT, VK_HOME);
    Chord(0, VK_DELETE);
    Type(text);
}

} // namespace

// Another function starts from its own defaults; a web address is checked, saved as the link the
// menu opens it with, and the running menu hands it to the system.
TEST(DesignerLink, WebAddressIsSavedAndOpenedByTheRunningMenu) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, LinkPage()));
    ASSERT_TRUE(medium.CopyProgram(L"probe.exe", L"Browser\\probe.exe"));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);
    HWND dialog = OpenLinkEditor(designer.window, designer.canvas, designer.process.Id(), 150, 120);
    ASSERT_NE(dialog, nullptr);

    // Nothing of "a.pdf" comes along into another function, nor back into the first one.
    const struct {
        int function;
        std::vector<std::wstring> fields; // the texts of the rows' edits, in order
    } defaults[] = {
        {kStartExe, {L"", L"", L"%INTERN%"}},
        {kOpenDoc, {L"", L"", L"", L"%INTERN%"}},
        {kListBox, {L"%LISTBOX%", L""}},
        {kLinkChoiceWebAddress, {L"", L"%INTERN%"}},
    };
    for (const auto& test : defaults) {
        ChooseLinkFunction(dialog, test.function);
        for (size_t row = 0; row < test.fields.size(); ++row)
            EXPECT_EQ(
                driver::ControlText(GetDlgItem(dialog, IDC_LINK_EDIT0 + static_cast<int>(row))),
                test.fields[row])
                << "function " << test.function << " row " << row;
    }
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_FUNCTION)), L"Open a web address");
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_LABEL0)), L"Web &address:");
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_LABEL0 + 1)), L"If it &fails:");

    TypeOver(dialog, IDC_LINK_EDIT0, L"www.example.org");
    ClickControl(dialog, IDOK);
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr) << "an address without its scheme is refused";
    EXPECT_EQ(driver::ControlText(box, 0xFFFF),
              L"\"Web address\" cannot be written so: a web address starts with http://, "
              L"https:// or mailto:.");
    EXPECT_TRUE(driver::ClickControl(box, IDOK));
    ASSERT_TRUE(WaitGone(box));
    ASSERT_TRUE(IsWindowVisible(dialog));
    TypeOver(dialog, IDC_LINK_EDIT0, L"https://example.org/start?x=1");
    // The caption and tooltip that the link holds are edited in words, beside the function.
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_CAPTION)), L"First");
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_TOOLTIP)), L"Tip");
    TypeOver(dialog, IDC_LINK_CAPTION, L"Our site");
    TypeOver(dialog, IDC_LINK_TOOLTIP, L"Opens our site");
    ExpectText(dialog, IDC_LINK_TOOLTIP, L"Opens our site");
    ExpectText(dialog, IDC_LINK_DESCRIPTION,
               L"Opens the web address https://example.org/start?x=1. If that fails, the menu "
               L"shows the system's message.");
    ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitGone(dialog));
    SaveLinks(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"LINK"),
              L"LINKTEXT=Our site\u00A6FUNC=OPENDOC\u00A6DOC_FILE=https://example.org/start?x=1"
              L"\u00A6ERROR_FILE=%INTERN%\u00A6TOOLTIP=Opens our site\u00A6 /* keep */");

    // Opened again, the link is the web address it was made as.
    dialog = OpenLinkEditor(designer.window, designer.canvas, designer.process.Id(), 150, 120);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_FUNCTION)), L"Open a web address");
    ClickControl(dialog, IDCANCEL);
    ASSERT_TRUE(WaitGone(dialog));

    const HttpsOpenedBy browser(medium.Path(L"Browser\\probe.exe"));
    ASSERT_TRUE(browser.Set());
    const std::wstring log = medium.Path(L"browser-probe.log");
    const fixture::ProbeLogTo probeLog(log);
    steps::RunningMenu menu = steps::OpenMenu(medium, L"Link page");
    ASSERT_NE(menu.window, nullptr);
    steps::ReadyForInput(menu, {150, 120}, RGB(200, 200, 200));
    driver::SendClick(menu.window, 150, 120);
    const std::wstring record = fixture::WaitForProbeLog(log);
    EXPECT_NE(record.find(L"https://example.org/start?x=1"), std::wstring::npos)
        << std::string(record.begin(), record.end());
    steps::CloseMenu(menu);
}

// Go to a page lists every page, the main page first and a missing one marked; a sub page's
// "back" button takes the running menu to the main page again.
TEST(DesignerLink, BackButtonOfASubPageReturnsToTheMainPage) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, LinkPage()));
    ASSERT_TRUE(medium.AddUtf16(
        L"Menu\\RESOURCE\\HELP.MENU",
        fixture::SubPageText(L"Help", L"Help", 400, 300, L"(0,0,255)",
                             fixture::ButtonSection(0, 20, 20, 120, 60, L"(0,255,0)",
                                                    L"LINK=LINKTEXT=Back\u00A6"))));
    const std::wstring file = medium.Path(kStartPage);
    const std::wstring help = medium.Path(L"Menu\\RESOURCE\\HELP.MENU");
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);
    driver::SendClick(designer.canvas, 150, 120);
    Sleep(300);
    EXPECT_EQ(LinkEditorPages(designer.window, designer.process.Id()),
              (std::vector<std::wstring>{L"START.MENU", L"SUB1.MENU (missing)", L"HELP.MENU"}));
    ASSERT_TRUE(LinkSelectedButtonToPage(designer.window, designer.process.Id(), L"HELP.MENU"));
    SaveLinks(designer);

    PagesDesigner pages;
    pages.window = designer.window;
    pages.canvas = designer.canvas;
    pages.pages = GetDlgItem(designer.window, 1100); // the pages list
    ASSERT_TRUE(ClickPageRow(pages, 2, L"HELP.MENU - Designer"));
    HWND dialog = OpenLinkEditor(designer.window, designer.canvas, designer.process.Id(), 50, 40);
    ASSERT_NE(dialog, nullptr);
    ChooseLinkFunction(dialog, kLinkChoiceMainPage);
    EXPECT_EQ(driver::ControlText(GetDlgItem(dialog, IDC_LINK_FUNCTION)),
              L"Go back to the main page");
    ExpectText(dialog, IDC_LINK_DESCRIPTION, L"Goes back to the main page.");
    ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitGone(dialog));
    EXPECT_TRUE(WaitForTitle(designer.window, L"HELP.MENU* - Designer"));
    steps::Save(designer, L"HELP.MENU - Designer");
    EXPECT_EQ(WrittenValue(help, L"BUTTON-000", L"LINK"),
              L"LINKTEXT=Back\u00A6FUNC=SUBMENU\u00A6DOC_FILE=START.MENU\u00A6");

    steps::RunningMenu menu = steps::OpenMenu(medium, L"Link page");
    ASSERT_NE(menu.window, nullptr);
    steps::ReadyForInput(menu, {150, 120}, RGB(200, 200, 200));
    driver::SendClick(menu.window, 150, 120);
    ASSERT_TRUE(WaitForTitle(menu.window, L"Link page - HELP.MENU"));
    steps::ReadyForInput(menu, {50, 40}, RGB(0, 255, 0));
    driver::SendClick(menu.window, 50, 40);
    EXPECT_TRUE(WaitForTitle(menu.window, L"Link page"));
    EXPECT_EQ(driver::WaitForClientPixel(menu.window, 150, 120, RGB(200, 200, 200)),
              RGB(200, 200, 200))
        << "the main page is shown";
    steps::CloseMenu(menu);
}
