// The page properties and access dialogs of Designer.exe under real input: what they write into
// the saved page, what the canvas shows afterwards, and a password set there opening the real
// menu.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using driver::Chord;
using driver::Process;
using driver::Type;
using driver::WaitForTitle;
using driver::WaitUntilGone;
using fixture::FileText;
using fixture::kStartPage;
using fixture::Medium;
using fixture::ProjectText;
using steps::ClickAt;
using steps::Designer;
using steps::PressUntilTitle;
using steps::Save;
using steps::StartDesigner;
using steps::WaitForDialog;
using steps::WrittenValue;

namespace {

const wchar_t kClean[] = L"START.MENU - Designer";
const wchar_t kChanged[] = L"START.MENU* - Designer";

// Control ids of the two dialogs (SettingsResource.h) and of the system colour dialog.
constexpr int kWidth = 1410, kHeight = 1411, kTitle = 1412, kBgColorChoose = 1415;
constexpr int kBgImage = 1416, kBgImageBrowse = 1418;
constexpr int kAgreement = 1440, kNote = 1443, kPasswordOn = 1446;
constexpr int kPassword1 = 1447, kPassword2 = 1448, kStored = 1449, kLong = 1450;
constexpr int kColourFields[] = {706, 707, 708}; // red, green, blue

// The code the menu compares for "abc" typed into its password dialog ("abc" and five blanks).
const wchar_t kAbcCode[] = L"08-0000000454-0478059972";

// A white 400 x 300 page with one grey button.
std::wstring SettingsPage(const std::wstring& extra = L"") {
    return ProjectText(L"Main", L"Edit page", 400, 300, L"(255,255,255)",
                       L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\n"
                       L"POSITION=(100,100,250,140)\r\nLINK=LINKTEXT=First\u00A6FUNC=NONE\r\n" +
                           extra);
}

// Closes the process's message box with OK and gives its text.
std::wstring AnswerMessageBox(DWORD processId) {
    HWND box = driver::WaitForMessageBox(processId, 10000);
    if (!box)
        return L"(no message box)";
    const std::wstring text = driver::ControlText(box, 0xFFFF);
    for (int attempt = 0; attempt < 3 && IsWindow(box); ++attempt) {
        driver::BringToFront(box);
        Chord(0, VK_RETURN);
        for (int i = 0; i < 40 && IsWindow(box); ++i)
            Sleep(50);
    }
    EXPECT_FALSE(IsWindow(box)) << "Return closes the box";
    return text;
}

// The Page menu's keys: the menu, then its "Page properties..." and "Access..." items.
struct PageMenuKeys {
    UINT menu;
    UINT properties;
    UINT access;
};
const PageMenuKeys kEnglishKeys{'P', 'P', 'C'};
const PageMenuKeys kGermanKeys{'S', 'S', 'Z'};

bool PopupMenuShown(DWORD processId) {
    for (HWND window : driver::WindowsOf(processId)) {
        wchar_t className[16] = L"";
        GetClassNameW(window, className, 16);
        if (wcscmp(className, L"#32768") == 0)
            return true;
    }
    return false;
}

// Opens Page > Page properties... (or Page > Access...) with the menu's keys; the dialog.
HWND OpenPageDialog(const Designer& designer, bool access,
                    const PageMenuKeys& keys = kEnglishKeys) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        driver::BringToFront(designer.window);
        Chord(VK_MENU, keys.menu);
        // The popup shows a moment after its menu is chosen; its keys count from then on.
        for (int i = 0; i < 60 && !PopupMenuShown(designer.process.Id()); ++i)
            Sleep(50);
        Chord(0, access ? keys.access : keys.properties);
        HWND dialog = WaitForDialog(designer.process.Id(), nullptr, 5000);
        if (dialog) {
            driver::BringToFront(dialog);
            return dialog;
        }
        // A key went astray: close what is open of the menu and start again.
        Chord(0, VK_ESCAPE);
        Chord(0, VK_ESCAPE);
    }
    return nullptr;
}

// Clicks a control of a dialog at its centre, as a person would.
void ClickControl(HWND dialog, int id) {
    const RECT box = driver::WindowRect(GetDlgItem(dialog, id));
    ClickAt({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
}

// Waits until the control has the keyboard focus of its thread.
bool WaitForFocus(HWND control) {
    const DWORD thread = GetWindowThreadProcessId(control, nullptr);
    for (int i = 0; i < 60; ++i) {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (GetGUIThreadInfo(thread, &info) && info.hwndFocus == control)
            return true;
        Sleep(50);
    }
    return false;
}

// Replaces the text of an edit field of a dialog by typing; typed again when keys were lost on
// the way (a busy machine). A password field is checked by its length only.
void TypeInto(HWND dialog, int id, const std::wstring& text) {
    const HWND field = GetDlgItem(dialog, id);
    const bool hidden = (GetWindowLongPtrW(field, GWL_STYLE) & ES_PASSWORD) != 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        ClickControl(dialog, id);
        WaitForFocus(field);
        Chord(0, VK_HOME);
        Chord(VK_SHIFT, VK_END);
        Chord(0, VK_DELETE);
        Type(text);
        const auto length = static_cast<size_t>(SendMessageW(field, WM_GETTEXTLENGTH, 0, 0));
        if (length == text.size() && (hidden || driver::ControlText(field) == text))
            return;
    }
    ADD_FAILURE() << "the field " << id << " did not take the typed text";
}

// Clicks a check box and waits until it shows the change.
void ToggleCheck(HWND dialog, int id) {
    const LRESULT before = SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0);
    for (int attempt = 0; attempt < 3; ++attempt) {
        ClickControl(dialog, id);
        for (int i = 0; i < 20; ++i) {
            if (SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) != before)
                return;
            Sleep(50);
        }
    }
    ADD_FAILURE() << "the check box " << id << " did not change";
}

// Sets the colour dialog's red, green and blue fields and takes the colour.
void ChooseColourInDialog(HWND colourDialog, int red, int green, int blue) {
    const int values[] = {red, green, blue};
    for (int i = 0; i < 3; ++i)
        TypeInto(colourDialog, kColourFields[i], std::to_wstring(values[i]));
    Chord(0, VK_TAB);
    ClickControl(colourDialog, IDOK);
}

// Sets the password twice in the access dialog and presses OK.
void SetPasswordTwice(HWND accessDialog, const std::wstring& first, const std::wstring& second) {
    TypeInto(accessDialog, kPassword1, first);
    TypeInto(accessDialog, kPassword2, second);
    ClickControl(accessDialog, IDOK);
}

} // namespace

// Size, title and colour: the dialog shows the page's values, refuses a size the menu cannot
// use, and OK writes only the changed keys, which the canvas shows at once; one Ctrl+Z takes
// the whole change back.
TEST(DesignerSettings, PagePropertiesReachTheFileAndTheCanvas) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, SettingsPage()));
    const std::wstring file = medium.Path(kStartPage);
    const std::wstring before = FileText(file);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);
    ASSERT_EQ(driver::WaitForClientPixel(designer.canvas, 350, 250, RGB(255, 255, 255)),
              RGB(255, 255, 255));

    HWND dialog = OpenPageDialog(designer, false);
    ASSERT_NE(dialog, nullptr) << "Page > Page properties... opens the dialog";
    EXPECT_EQ(driver::ControlText(dialog, kWidth), L"400");
    EXPECT_EQ(driver::ControlText(dialog, kHeight), L"300");
    EXPECT_EQ(driver::ControlText(dialog, kTitle), L"Edit page");
    EXPECT_EQ(driver::ControlText(dialog, 1427), L"(224,224,224)") << "the cover's default";
    EXPECT_EQ(driver::ControlText(dialog, 1434), L"5") << "the splash duration's default";

    const wchar_t* badSizes[] = {L"0", L"12x", L"5000"};
    for (const wchar_t* bad : badSizes) {
        TypeInto(dialog, kWidth, bad);
        ClickControl(dialog, IDOK);
        EXPECT_EQ(AnswerMessageBox(designer.process.Id()),
                  L"The width and the height must be whole numbers from 1 to 4096 pixels.")
            << bad;
        EXPECT_TRUE(IsWindow(dialog)) << "the dialog stays open for " << bad;
    }
    TypeInto(dialog, kWidth, L"500");
    TypeInto(dialog, kHeight, L"320");
    TypeInto(dialog, kTitle, L"New title");
    ClickControl(dialog, kBgColorChoose);
    HWND colours = WaitForDialog(designer.process.Id(), dialog);
    ASSERT_NE(colours, nullptr) << "the system colour dialog opens";
    EXPECT_EQ(driver::ControlText(GetDlgItem(colours, kColourFields[0])), L"255")
        << "at the page's colour";
    ChooseColourInDialog(colours, 255, 0, 64);
    ASSERT_TRUE(WaitUntilGone(colours));
    EXPECT_EQ(driver::ControlText(dialog, 1413), L"(255,0,64)");
    ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitUntilGone(dialog));

    EXPECT_TRUE(WaitForTitle(designer.window, kChanged));
    EXPECT_EQ(driver::ClientSize(designer.canvas).cx, 500);
    EXPECT_EQ(driver::ClientSize(designer.canvas).cy, 320);
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 450, 300, RGB(255, 0, 64)),
              RGB(255, 0, 64))
        << "the new area in the new colour";
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 175, 131, RGB(200, 200, 200)),
              RGB(200, 200, 200))
        << "the button stays";
    Save(designer);
    std::wstring expected = before;
    for (const auto& [old, now] :
         {std::pair<std::wstring, std::wstring>{L"WIDTH=400", L"WIDTH=500"},
          {L"HEIGHT=300", L"HEIGHT=320"},
          {L"TITLE=Edit page", L"TITLE=New title"},
          {L"BGCOLOR=(255,255,255)", L"BGCOLOR=(255,0,64)"}})
        expected.replace(expected.find(old), old.size(), now);
    EXPECT_EQ(FileText(file), expected) << "only the changed keys, each in its place";

    // One undo step takes all of it back, the canvas's size too.
    EXPECT_TRUE(PressUntilTitle(designer.window, VK_CONTROL, 'Z', kChanged));
    EXPECT_EQ(driver::ClientSize(designer.canvas).cx, 400);
    EXPECT_EQ(driver::ClientSize(designer.canvas).cy, 300);
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 350, 250, RGB(255, 255, 255)),
              RGB(255, 255, 255));
    Save(designer);
    EXPECT_EQ(FileText(file), before);

    // OK without a change writes nothing.
    dialog = OpenPageDialog(designer, false);
    ASSERT_NE(dialog, nullptr);
    ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitUntilGone(dialog));
    EXPECT_EQ(driver::WindowText(designer.window), kClean);
}

// A background picture chosen with Browse is written relative to the menu's folder and gives
// the canvas its size, as in the menu.
TEST(DesignerSettings, BackgroundPictureFromBrowseSizesTheCanvas) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, SettingsPage()));
    ASSERT_TRUE(
        medium.AddFile(L"Menu\\RESOURCE\\bg.bmp", fixture::PlainBmp(320, 200, RGB(0, 128, 0))));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);

    HWND dialog = OpenPageDialog(designer, false);
    ASSERT_NE(dialog, nullptr);
    ToggleCheck(dialog, kBgImage);
    ClickControl(dialog, kBgImageBrowse);
    HWND open = WaitForDialog(designer.process.Id(), dialog);
    ASSERT_NE(open, nullptr) << "the open dialog shows";
    Sleep(500);
    Type(medium.Path(L"Menu\\RESOURCE\\bg.bmp"));
    Chord(0, VK_RETURN);
    ASSERT_TRUE(WaitUntilGone(open));
    EXPECT_EQ(driver::ControlText(dialog, 1417), L"%CURRENTDIR%\\RESOURCE\\bg.bmp");
    ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitUntilGone(dialog));

    EXPECT_TRUE(WaitForTitle(designer.window, kChanged));
    EXPECT_EQ(driver::ClientSize(designer.canvas).cx, 320);
    EXPECT_EQ(driver::ClientSize(designer.canvas).cy, 200);
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 300, 30, RGB(0, 128, 0)), RGB(0, 128, 0));
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"WINDOW", L"BGIMAGE"), L"1");
    EXPECT_EQ(WrittenValue(file, L"WINDOW", L"BGIMAGEFILE"), L"%CURRENTDIR%\\RESOURCE\\bg.bmp");
    EXPECT_EQ(WrittenValue(file, L"WINDOW", L"WIDTH"), L"400") << "untouched";
}

// Every other field of the dialog reaches its own key, in the form the menu reads.
// A title in quotes or with blanks at its ends would read one way from the loose page and
// another from MENU.DAT: it is refused with the reason, and the page stays as it was.
TEST(DesignerSettings, TitleThatReadsApartIsRefusedWithTheReason) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, SettingsPage()));
    const std::wstring file = medium.Path(kStartPage);
    const std::wstring before = FileText(file);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);
    for (const wchar_t* title : {L"\"Quoted\"", L"Padded "}) {
        HWND dialog = OpenPageDialog(designer, false);
        ASSERT_NE(dialog, nullptr);
        TypeInto(dialog, kTitle, title);
        ClickControl(dialog, IDOK);
        EXPECT_EQ(AnswerMessageBox(designer.process.Id()),
                  L"TITLE cannot be written with blanks at its ends or in quotes: the menu would "
                  L"read them away from a loose page but show them from MENU.DAT. Nothing was "
                  L"changed.");
        if (IsWindow(dialog)) {
            ClickControl(dialog, IDCANCEL);
            ASSERT_TRUE(WaitUntilGone(dialog));
        }
    }
    Save(designer);
    EXPECT_EQ(FileText(file), before);
}

TEST(DesignerSettings, EachPagePropertyWritesItsKey) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, SettingsPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);

    HWND dialog = OpenPageDialog(designer, false);
    ASSERT_NE(dialog, nullptr);
    for (const int checkBox : {1419, 1422, 1425, 1426, 1430, 1433})
        ToggleCheck(dialog, checkBox);
    TypeInto(dialog, 1420, L"%CURRENTDIR%\\menu.ico");
    TypeInto(dialog, 1423, L"%CURRENTDIR%\\RESOURCE\\music.mp3");
    TypeInto(dialog, 1431, L"%CURRENTDIR%\\RESOURCE\\splash.bmp");
    TypeInto(dialog, 1434, L"3");
    ClickControl(dialog, 1429);
    HWND colours = WaitForDialog(designer.process.Id(), dialog);
    ASSERT_NE(colours, nullptr);
    ChooseColourInDialog(colours, 0, 0, 0);
    ASSERT_TRUE(WaitUntilGone(colours));
    ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitUntilGone(dialog));
    Save(designer);

    const struct {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* value;
    } expected[] = {
        {L"WINDOW", L"BFRAMELESS", L"1"},
        {L"WINDOW", L"ICONFILE", L"%CURRENTDIR%\\menu.ico"},
        {L"WINDOW", L"BBGSOUND", L"1"},
        {L"WINDOW", L"BGSOUNDFILE", L"%CURRENTDIR%\\RESOURCE\\music.mp3"},
        {L"WINDOW", L"BGSOUNDREPEAT", L"1"},
        {L"WINDOW", L"BGIMAGE", L"(none)"},
        {L"DESKTOP", L"ENABLE", L"1"},
        {L"DESKTOP", L"BGCOLOR", L"(0,0,0)"},
        {L"SPLASHSCREEN", L"ENABLE", L"1"},
        {L"SPLASHSCREEN", L"BGIMAGEFILE", L"%CURRENTDIR%\\RESOURCE\\splash.bmp"},
        {L"SPLASHSCREEN", L"AUTOCLOSE", L"1"},
        {L"SPLASHSCREEN", L"DURATION", L"3"},
    };
    for (const auto& key : expected)
        EXPECT_EQ(WrittenValue(file, key.section, key.key), key.value) << key.key;
}

// A password typed twice: different entries are refused; the same ones store only the code of
// what the menu's own dialog compares (a short password comes back padded from it), and the
// menu started on the saved project opens with that password and refuses another.
TEST(DesignerSettings, PasswordTypedTwiceOpensTheRealMenu) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, SettingsPage()));
    ASSERT_TRUE(medium.CopyProgram(L"Menu.exe", L"Menu\\Menu.exe"));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);

    HWND dialog = OpenPageDialog(designer, true);
    ASSERT_NE(dialog, nullptr) << "Page > Access... opens the dialog";
    EXPECT_EQ(driver::ControlText(dialog, kStored), L"No password is stored.");
    ToggleCheck(dialog, kPasswordOn);
    SetPasswordTwice(dialog, L"abc", L"abd");
    EXPECT_EQ(AnswerMessageBox(designer.process.Id()),
              L"The two passwords differ. Type the same password in both fields.");
    ASSERT_TRUE(IsWindow(dialog));
    SetPasswordTwice(dialog, L"abc", L"abc");
    ASSERT_TRUE(WaitUntilGone(dialog));
    EXPECT_TRUE(WaitForTitle(designer.window, kChanged));
    // One undo step, then made again.
    EXPECT_TRUE(PressUntilTitle(designer.window, VK_CONTROL, 'Z', kClean));
    EXPECT_TRUE(PressUntilTitle(designer.window, VK_CONTROL, 'Y', kChanged));
    Save(designer);

    EXPECT_EQ(WrittenValue(file, L"ACCESS", L"PASSWORD_EN"), L"1");
    EXPECT_EQ(WrittenValue(file, L"ACCESS", L"PASSWORD"), kAbcCode);
    const std::string bytes = fixture::ReadBytes(file);
    EXPECT_EQ(bytes.find(std::string("a\0b\0c\0", 6)), std::string::npos) << "no UTF-16 trace";
    EXPECT_EQ(bytes.find("abc"), std::string::npos) << "no ANSI trace";
    designer.process.Kill();

    Process menu;
    ASSERT_TRUE(menu.Start(medium.Path(L"Menu\\Menu.exe")));
    for (const wchar_t* typed : {L"abd", L"abc"}) {
        HWND ask = driver::WaitForWindow(menu.Id(), L"Password");
        ASSERT_NE(ask, nullptr) << "the menu asks for its password";
        driver::BringToFront(ask);
        TypeInto(ask, 1006, typed);
        Chord(0, VK_RETURN);
        ASSERT_TRUE(WaitUntilGone(ask));
        if (std::wstring(typed) == L"abd")
            EXPECT_EQ(AnswerMessageBox(menu.Id()), L"The password is not correct!");
    }
    HWND window = driver::WaitForWindow(menu.Id(), L"Edit page", 10000);
    ASSERT_NE(window, nullptr) << "the right password opens the menu";
    driver::PostKey(window, VK_ESCAPE);
    EXPECT_TRUE(menu.WaitForExit(10000));
}

// A stored password is never shown and stays when the fields are left empty; a password switched
// on without any is refused with the reason; a long one gets the note that the menu compares
// only its first 20 characters.
TEST(DesignerSettings, StoredPasswordStaysAndTheDialogSaysWhy) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, SettingsPage(L"[ACCESS]\r\nPASSWORD_EN=0\r\n")));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);

    HWND dialog = OpenPageDialog(designer, true);
    ASSERT_NE(dialog, nullptr);
    ToggleCheck(dialog, kPasswordOn);
    ClickControl(dialog, IDOK);
    EXPECT_EQ(AnswerMessageBox(designer.process.Id()),
              L"The password is switched on but none is stored: type one in both fields. "
              L"Without a password the menu cannot be opened.");
    ASSERT_TRUE(IsWindow(dialog));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kLong)));
    TypeInto(dialog, kPassword1, std::wstring(21, L'x'));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, kLong)));
    EXPECT_EQ(driver::ControlText(dialog, kLong),
              L"The menu compares only the first 20 characters of a password.");
    TypeInto(dialog, kPassword2, std::wstring(21, L'x'));
    ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitUntilGone(dialog));
    Save(designer);
    const std::wstring code = WrittenValue(file, L"ACCESS", L"PASSWORD");
    EXPECT_EQ(code.substr(0, 3), L"20-") << code;

    // Opened again: the code is not shown; the note switched on keeps the password as it was.
    dialog = OpenPageDialog(designer, true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::ControlText(dialog, kStored),
              L"A password is stored; leave both fields empty to keep it.");
    EXPECT_EQ(IsDlgButtonChecked(dialog, kPasswordOn), BST_CHECKED);
    ToggleCheck(dialog, kNote);
    ClickControl(dialog, IDOK);
    ASSERT_TRUE(WaitUntilGone(dialog));
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"ACCESS", L"NOTE_EN"), L"1");
    EXPECT_EQ(WrittenValue(file, L"ACCESS", L"PASSWORD"), code);
    EXPECT_EQ(WrittenValue(file, L"ACCESS", L"LICENSE_EN"), L"(none)") << "unchanged, unwritten";
}

// Under a German user interface both dialogs and their messages are German.
TEST(DesignerSettings, GermanDialogs) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, SettingsPage()));
    Designer designer = StartDesigner(medium.Path(kStartPage));
    ASSERT_NE(designer.canvas, nullptr);

    HWND dialog = OpenPageDialog(designer, false, kGermanKeys);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::WindowText(dialog), L"Seiteneigenschaften");
    TypeInto(dialog, kHeight, L"0");
    ClickControl(dialog, IDOK);
    EXPECT_EQ(AnswerMessageBox(designer.process.Id()),
              L"Breite und H\u00F6he m\u00FCssen ganze Zahlen von 1 bis 4096 Pixel sein.");
    ClickControl(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(dialog));

    dialog = OpenPageDialog(designer, true, kGermanKeys);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::WindowText(dialog), L"Zugriff");
    EXPECT_EQ(driver::ControlText(dialog, kAgreement),
              L"Der Benutzer muss einer &Vereinbarung zustimmen");
    EXPECT_EQ(driver::ControlText(dialog, kStored), L"Es ist kein Passwort gespeichert.");
    SetPasswordTwice(dialog, L"eins1", L"zwei2");
    EXPECT_EQ(AnswerMessageBox(designer.process.Id()),
              L"Die beiden Passw\u00F6rter unterscheiden sich. Geben Sie in beiden Feldern "
              L"dasselbe Passwort ein.");
    ClickControl(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(dialog));
    EXPECT_EQ(driver::WindowText(designer.window), kClean) << "Cancel changes nothing";
}
