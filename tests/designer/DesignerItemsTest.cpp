// The popup menu and list box tables of Designer.exe under real input: items added, moved and
// removed in the dialog reach the saved file and the running menu's popup; a list box's folder and
// file type are saved; a button without either is asked which it gets; every OK is one undo step.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "MenuSteps.h"
#include "Steps.h"
#include "programs/designer/ItemsResource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using driver::Chord;
using driver::Type;
using driver::WaitForTitle;
using driver::WaitUntilGone;
using fixture::FileText;
using fixture::kStartPage;
using fixture::Medium;
using fixture::ProjectText;
using steps::Designer;
using steps::PressUntilTitle;
using steps::WaitForDialog;

namespace {

const std::wstring kP = L"\u00B6";

// BUTTON-000 has an empty popup menu, BUTTON-001 a list box, BUTTON-002 neither, BUTTON-003 is
// linked to a popup menu but has no OPTION yet.
std::wstring ItemsPage() {
    return ProjectText(
        L"Main", L"Items page", 400, 300, L"(255,255,255)",
        L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\nPOSITION=(20,20,180,50)\r\n"
        L"LINK=LINKTEXT=Choose\u00A6FUNC=POPUPMENU\u00A6\r\nOPTION=POPUPMENU\r\n"
        L"[BUTTON-001]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\nPOSITION=(20,70,180,100)\r\n"
        L"LINK=LINKTEXT=Show\u00A6FUNC=MESSAGEBOX\u00A6PARAM_FILE=%LISTBOX%\u00A6\r\n"
        L"OPTION=LISTBOX\r\n"
        L"LISTBOX=POSITION=(200,70,380,200)\u00B6FOLDER=%CURRENTDIR%\\Old\u00B6FILETYPE="
        L"pdf\u00B6\r\n"
        L"[BUTTON-002]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\nPOSITION=(20,220,180,250)\r\n"
        L"LINK=LINKTEXT=Plain\u00A6FUNC=MESSAGEBOX\u00A6PARAM_FILE=%LISTBOX%\u00A6\r\n"
        L"[BUTTON-003]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\nPOSITION=(200,220,380,250)\r\n"
        L"LINK=LINKTEXT=Linked\u00A6FUNC=POPUPMENU\u00A6\r\n");
}

// The lines of a section as written, joined by "\n"; "(no section)" when it is missing.
std::wstring SectionLines(const std::wstring& path, const std::wstring& section) {
    const std::wstring text = FileText(path);
    size_t at = text.find(L"[" + section + L"]\r\n");
    if (at == std::wstring::npos)
        return L"(no section)";
    at = text.find(L"\r\n", at) + 2;
    std::wstring lines;
    while (at < text.size() && text[at] != L'[') {
        const size_t end = text.find(L"\r\n", at);
        lines += text.substr(at, end - at) + L"\n";
        at = end == std::wstring::npos ? text.size() : end + 2;
    }
    return lines;
}

// Once the title shows the page changed, saves with Ctrl+S and waits until it shows it clean.
void SaveChanged(HWND designerWindow) {
    EXPECT_TRUE(WaitForTitle(designerWindow, L"START.MENU* - Designer")) << "the page changed";
    EXPECT_TRUE(PressUntilTitle(designerWindow, VK_CONTROL, 'S', L"START.MENU - Designer"));
}

} // namespace

// Helpers that drive the item dialogs, for tests across the designer's parts.
namespace items {

using steps::ClickControl;
using steps::StartDesigner;
using steps::TypeInto;

// Clicks a page point on the canvas (100 %: page pixels) to select the button there, then opens
// Edit > "Popup or list items..." with the keyboard (Alt+E, I; German Alt+B, E) and returns the
// dialog that opens.
HWND OpenItemsDialog(const Designer& designer, POINT button, bool german = false) {
    driver::BringToFront(designer.window);
    driver::SendClick(designer.canvas, button.x, button.y);
    Sleep(300);
    Chord(VK_MENU, german ? 'B' : 'E');
    Chord(0, german ? 'E' : 'I');
    return WaitForDialog(designer.process.Id());
}

// Selects a row of the popup table with the keyboard (Home, then Down).
void SelectRow(HWND dialog, int row) {
    HWND table = GetDlgItem(dialog, IDC_ITEMS_TABLE);
    const SIZE size = driver::ClientSize(table);
    driver::SendClick(table, size.cx / 2, size.cy - 4); // below the rows: focus only
    Chord(0, VK_HOME);
    for (int i = 0; i < row; ++i)
        Chord(0, VK_DOWN);
}

// Adds an item after the selected one: Add, its text typed, its function chosen by the first
// letter of its name in the function list (Tab leads there from the text), and its parameters.
void AddItem(HWND dialog, const std::wstring& text, wchar_t function,
             const std::wstring& parameters) {
    ClickControl(dialog, IDC_ITEMS_ADD);
    TypeInto(dialog, IDC_ITEMS_TEXT, text);
    Chord(0, VK_TAB);
    Chord(0, function);
    TypeInto(dialog, IDC_ITEMS_PARAM, parameters);
}

} // namespace items

namespace {

// The running menu on the medium; a click on the page point opens the popup menu there, and the
// item reached with `downs` presses of Down runs (a message box whose text is returned).
std::wstring ChooseInRunningMenu(const Medium& medium, POINT button, int downs) {
    steps::RunningMenu menu = steps::OpenMenu(medium, L"Items page");
    if (!menu.window)
        return L"(no menu window)";
    steps::ReadyForInput(menu, {300, 280}, RGB(255, 255, 255));
    driver::SendClick(menu.window, button.x, button.y);
    Sleep(700);
    for (int i = 0; i < downs; ++i)
        driver::SendKey(VK_DOWN);
    driver::SendKey(VK_RETURN);
    const std::wstring text = steps::CloseMessageBox(menu.process.Id(), 10000).text;
    steps::CloseMenu(menu);
    return text;
}

} // namespace

// Three items added, the last moved up, the first removed: the saved section holds exactly the
// two left, numbered from 00, and the running menu's popup runs them in that order. One Ctrl+Z
// takes the whole edit back.
TEST(DesignerItems, PopupItemsReachTheFileAndTheRunningMenu) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, ItemsPage()));
    ASSERT_TRUE(medium.CopyProgram(L"Menu.exe", L"Menu\\Menu.exe"));
    const std::wstring file = medium.Path(kStartPage);
    const std::string before = fixture::ReadBytes(file);
    Designer designer = items::StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);

    HWND dialog = items::OpenItemsDialog(designer, {100, 35});
    ASSERT_NE(dialog, nullptr) << "the popup table opens";
    items::AddItem(dialog, L"First", 'M', L"one");
    items::AddItem(dialog, L"Second", 'M', L"two");
    items::AddItem(dialog, L"Third", 'M', L"three");
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_ITEMS_UP)));
    items::ClickControl(dialog, IDC_ITEMS_UP); // First, Third, Second
    items::SelectRow(dialog, 0);
    items::ClickControl(dialog, IDC_ITEMS_REMOVE); // Third, Second
    items::ClickControl(dialog, IDOK);
    WaitUntilGone(dialog);
    SaveChanged(designer.window);

    EXPECT_EQ(SectionLines(file, L"BUTTON-000"),
              L"TYPE=COLOR\nBKCOLOR=(200,200,200)\nPOSITION=(20,20,180,50)\n"
              L"LINK=LINKTEXT=Choose\u00A6FUNC=POPUPMENU\u00A6\nOPTION=POPUPMENU\n"
              L"Item-00=TEXT=Third" +
                  kP + L"FUNC=MESSAGEBOX" + kP + L"PARAM_FILE=three" + kP + L"\n" +
                  L"Item-01=TEXT=Second" + kP + L"FUNC=MESSAGEBOX" + kP + L"PARAM_FILE=two" + kP +
                  L"\n");
    EXPECT_EQ(ChooseInRunningMenu(medium, {100, 35}, 1), L"three");
    EXPECT_EQ(ChooseInRunningMenu(medium, {100, 35}, 2), L"two");

    driver::BringToFront(designer.window);
    Chord(VK_CONTROL, 'Z');
    SaveChanged(designer.window);
    EXPECT_EQ(fixture::ReadBytes(file), before) << "one undo step takes all of it back";
}

// The list box's folder and file type are saved in its record, its position kept; a position
// that is no rectangle is refused with a message and the dialog stays; Cancel writes nothing.
TEST(DesignerItems, ListBoxFolderAndFileTypeAreSaved) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, ItemsPage()));
    ASSERT_TRUE(medium.AddAnsi(L"Menu\\Docs\\a.txt", "a"));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = items::StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);

    HWND dialog = items::OpenItemsDialog(designer, {100, 85});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ControlText(dialog, IDC_LISTBOX_FOLDER), L"%CURRENTDIR%\\Old");
    EXPECT_EQ(driver::ControlText(dialog, IDC_LISTBOX_POSITION), L"(200,70,380,200)");
    items::TypeInto(dialog, IDC_LISTBOX_FOLDER, L"%CURRENTDIR%\\Docs");
    items::TypeInto(dialog, IDC_LISTBOX_FILETYPE, L"*.txt");
    items::TypeInto(dialog, IDC_LISTBOX_POSITION, L"(200,70,100,200)");
    items::ClickControl(dialog, IDOK);
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr) << "a position that is no rectangle is refused";
    EXPECT_NE(driver::ControlText(box, 0xFFFF).find(L"(left,top,right,bottom)"),
              std::wstring::npos);
    driver::ClickControl(box, IDOK);
    WaitUntilGone(box);
    ASSERT_TRUE(IsWindow(dialog)) << "the dialog stays";
    items::TypeInto(dialog, IDC_LISTBOX_POSITION, L"(200,70,380,220)");
    items::ClickControl(dialog, IDOK);
    WaitUntilGone(dialog);
    SaveChanged(designer.window);
    EXPECT_NE(SectionLines(file, L"BUTTON-001")
                  .find(L"\nLISTBOX=POSITION=(200,70,380,220)" + kP + L"FOLDER=%CURRENTDIR%\\Docs" +
                        kP + L"FILETYPE=*.txt" + kP + L"\n"),
              std::wstring::npos)
        << SectionLines(file, L"BUTTON-001");

    // Cancel after typing leaves the page as saved.
    dialog = items::OpenItemsDialog(designer, {100, 85});
    ASSERT_NE(dialog, nullptr);
    items::TypeInto(dialog, IDC_LISTBOX_FILETYPE, L"pdf");
    items::ClickControl(dialog, IDCANCEL);
    WaitUntilGone(dialog);
    Sleep(300);
    EXPECT_EQ(driver::WindowText(designer.window), L"START.MENU - Designer");
}

// A button with neither is asked which it gets; the list box it gets and its OPTION are written
// together and go with one Ctrl+Z.
TEST(DesignerItems, ButtonWithoutEitherIsAskedWhichItGets) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, ItemsPage()));
    const std::wstring file = medium.Path(kStartPage);
    const std::wstring plain = L"TYPE=COLOR\nBKCOLOR=(200,200,200)\nPOSITION=(20,220,180,250)\n"
                               L"LINK=LINKTEXT=Plain\u00A6FUNC=MESSAGEBOX\u00A6"
                               L"PARAM_FILE=%LISTBOX%\u00A6\n";
    Designer designer = items::StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);

    HWND choose = items::OpenItemsDialog(designer, {100, 235});
    ASSERT_NE(choose, nullptr);
    ASSERT_NE(GetDlgItem(choose, IDC_ITEMS_GIVE_LISTBOX), nullptr) << "the question is asked";
    items::ClickControl(choose, IDC_ITEMS_GIVE_LISTBOX);
    WaitUntilGone(choose);
    HWND dialog = WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(GetDlgItem(dialog, IDC_LISTBOX_FOLDER), nullptr) << "the list box settings";
    items::TypeInto(dialog, IDC_LISTBOX_FOLDER, L"%CURRENTDIR%\\Docs");
    items::TypeInto(dialog, IDC_LISTBOX_FILETYPE, L"txt");
    items::ClickControl(dialog, IDOK);
    WaitUntilGone(dialog);
    SaveChanged(designer.window);
    EXPECT_EQ(SectionLines(file, L"BUTTON-002"), plain + L"LISTBOX=FOLDER=%CURRENTDIR%\\Docs" + kP +
                                                     L"FILETYPE=txt" + kP + L"\nOPTION=LISTBOX\n");

    Chord(VK_CONTROL, 'Z');
    SaveChanged(designer.window);
    EXPECT_EQ(SectionLines(file, L"BUTTON-002"), plain);

    // A button linked to a popup menu gets one without being asked.
    HWND table = items::OpenItemsDialog(designer, {290, 235});
    ASSERT_NE(table, nullptr);
    ASSERT_NE(GetDlgItem(table, IDC_ITEMS_TABLE), nullptr) << "the popup table opens at once";
    items::AddItem(table, L"Only", 'E', L"");
    items::ClickControl(table, IDOK);
    WaitUntilGone(table);
    SaveChanged(designer.window);
    EXPECT_NE(SectionLines(file, L"BUTTON-003")
                  .find(L"\nItem-00=TEXT=Only" + kP + L"FUNC=EMAIL" + kP + L"\nOPTION=POPUPMENU\n"),
              std::wstring::npos)
        << SectionLines(file, L"BUTTON-003");

    // Cancel at the question changes nothing either.
    choose = items::OpenItemsDialog(designer, {100, 235});
    ASSERT_NE(choose, nullptr);
    items::ClickControl(choose, IDCANCEL);
    WaitUntilGone(choose);
    Sleep(300);
    EXPECT_EQ(driver::WindowText(designer.window), L"START.MENU - Designer");
}

// Under a German user interface: the table's texts, German item texts with umlauts saved as typed,
// and an item without text refused with a German message.
TEST(DesignerItems, GermanItemsTable) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, ItemsPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = items::StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);

    HWND dialog = items::OpenItemsDialog(designer, {100, 35}, true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::WindowText(dialog), L"Eintr\u00E4ge des Popup-Men\u00FCs");
    EXPECT_EQ(driver::ControlText(dialog, IDC_ITEMS_ADD), L"&Hinzuf\u00FCgen");
    items::AddItem(dialog, L"\u00DCber uns", 'M', L"Gr\u00FC\u00DFe");
    items::AddItem(dialog, L"", 'E', L"");
    items::ClickControl(dialog, IDOK);
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(driver::ControlText(box, 0xFFFF),
              L"Eintrag 01: Der Eintrag hat keinen Text: das Men\u00FC w\u00FCrde ihn nicht "
              L"zeigen.");
    driver::ClickControl(box, IDOK);
    WaitUntilGone(box);
    ASSERT_TRUE(IsWindow(dialog));
    items::ClickControl(dialog, IDC_ITEMS_REMOVE);
    items::ClickControl(dialog, IDOK);
    WaitUntilGone(dialog);
    SaveChanged(designer.window);
    EXPECT_NE(SectionLines(file, L"BUTTON-000")
                  .find(L"\nItem-00=TEXT=\u00DCber uns" + kP + L"FUNC=MESSAGEBOX" + kP +
                        L"PARAM_FILE=Gr\u00FC\u00DFe" + kP + L"\n"),
              std::wstring::npos)
        << SectionLines(file, L"BUTTON-000");
}

// The "..." beside an item's document opens the open dialog; a file inside the project's folder is
// written as "%CURRENTDIR%\...", and the table's row takes it as its main file.
TEST(DesignerItems, BrowseWritesProjectFilesRelative) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, ItemsPage()));
    ASSERT_TRUE(medium.AddAnsi(L"Menu\\Docs\\guide.pdf", "not read here"));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = items::StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);

    HWND dialog = items::OpenItemsDialog(designer, {100, 35});
    ASSERT_NE(dialog, nullptr);
    items::AddItem(dialog, L"Guide", 'O', L"");
    items::ClickControl(dialog, IDC_ITEMS_DOC_BROWSE);
    HWND open = WaitForDialog(designer.process.Id(), dialog);
    ASSERT_NE(open, nullptr) << "the open dialog shows";
    Sleep(500);
    Type(medium.Path(L"Menu\\Docs\\guide.pdf"));
    Chord(0, VK_RETURN);
    WaitUntilGone(open);
    EXPECT_EQ(driver::ControlText(dialog, IDC_ITEMS_DOC), L"%CURRENTDIR%\\Docs\\guide.pdf");
    items::ClickControl(dialog, IDOK);
    WaitUntilGone(dialog);
    SaveChanged(designer.window);
    EXPECT_NE(SectionLines(file, L"BUTTON-000")
                  .find(L"\nItem-00=TEXT=Guide" + kP + L"FUNC=OPENDOC" + kP +
                        L"DOC_FILE=%CURRENTDIR%\\Docs\\guide.pdf" + kP + L"\n"),
              std::wstring::npos)
        << SectionLines(file, L"BUTTON-000");
}

// The open dialog says in words what it asks for and filters by it, and opens where the last file
// of that kind was picked: the second time a bare name is found in the folder chosen the first
// time, not in the project's.
TEST(DesignerItems, FileDialogsAreTitledAndRememberTheFolder) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, ItemsPage()));
    ASSERT_TRUE(medium.AddAnsi(L"Menu\\Docs\\guide.pdf", "not read here"));
    ASSERT_TRUE(medium.AddAnsi(L"Menu\\Docs\\more.txt", "not read here"));
    const steps::ScopedAppData settings(medium.Path(L"AppData"));
    Designer designer = items::StartDesigner(medium.Path(kStartPage));
    ASSERT_NE(designer.canvas, nullptr);
    HWND dialog = items::OpenItemsDialog(designer, {100, 35});
    ASSERT_NE(dialog, nullptr);
    items::AddItem(dialog, L"Guide", 'O', L"");

    const struct {
        std::wstring typed;
        std::wstring written;
    } picks[] = {{medium.Path(L"Menu\\Docs\\guide.pdf"), L"%CURRENTDIR%\\Docs\\guide.pdf"},
                 {L"more.txt", L"%CURRENTDIR%\\Docs\\more.txt"}};
    for (const auto& pick : picks) {
        items::ClickControl(dialog, IDC_ITEMS_DOC_BROWSE);
        HWND open = WaitForDialog(designer.process.Id(), dialog);
        ASSERT_NE(open, nullptr) << "the open dialog shows";
        EXPECT_EQ(driver::WindowText(open), L"Choose a document");
        // The file type list (its first entry chosen) of the system's open dialog.
        EXPECT_EQ(driver::ControlText(open, 0x470),
                  L"Documents (*.txt, *.rtf, *.pdf, *.htm, *.html)");
        // Typed once the dialog has the keyboard.
        for (int wait = 0; wait < 100 && GetForegroundWindow() != open; ++wait)
            Sleep(50);
        Type(pick.typed);
        Chord(0, VK_RETURN);
        ASSERT_TRUE(WaitUntilGone(open)) << pick.typed << " is found";
        EXPECT_EQ(driver::ControlText(dialog, IDC_ITEMS_DOC), pick.written);
    }
    items::ClickControl(dialog, IDCANCEL);
    WaitUntilGone(dialog);
}
