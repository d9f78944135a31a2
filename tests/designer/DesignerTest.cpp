// Designer.exe under real input (SendInput): a page opened from a fixture medium is edited with
// the mouse and the keys, saved, and its file read back; its canvas is compared with the menu's
// window.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "GridSteps.h"
#include "model/CMIRO_LogFont.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using driver::Chord;
using driver::Drag;
using driver::OnScreen;
using driver::PointerTo;
using driver::Type;
using driver::WaitForTitle;
using fixture::FileText;
using fixture::kStartPage;
using fixture::Medium;
using fixture::ProjectText;
using steps::Click;
using steps::Designer;
using steps::Save;
using steps::StartDesigner;
using steps::WaitForDialog;
using steps::WrittenValue;

namespace {

// Two buttons and a static text; BUTTON-001 is locked in place.
std::wstring EditPage() {
    return ProjectText(
        L"Main", L"Edit page", 400, 300, L"(255,255,255)",
        L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(200,200,200)\r\n"
        L"POSITION=(100,100,250,140)  /* the first */\r\n"
        L"LINK=LINKTEXT=First\u00A6FUNC=NONE\r\n"
        L"\r\n"
        L"[BUTTON-001]\r\nTYPE=COLOR\r\nBKCOLOR=(0,0,255)\r\nPOSITION=(20,200,80,230)\r\n"
        L"POSLOCK=1\r\nLINK=LINKTEXT=Locked\u00A6FUNC=NONE\r\n"
        L"[TEXT-000]\r\nTEXTCOLOR=(0,0,0)\r\nTEXT=Hello\r\nPOSITION=(300,20,380,40)\r\n");
}

HWND ChildOfClass(HWND window, const wchar_t* className) {
    return FindWindowExW(window, nullptr, className, nullptr);
}

// Selects the row of the property grid that shows the name and presses Return on it: its editor
// opens.
HWND OpenRow(const Designer& designer, const std::wstring& name, UINT key = VK_RETURN) {
    return steps::OpenGridRow(designer, name, key);
}

} // namespace

// A drag moves the button by exactly the drag; the saved file has exactly that POSITION, written
// in its place with its comment, and nothing else of the file changes.
TEST(Designer, DragMovesAButtonByExactlyTheDragAndSaves) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, EditPage()));
    const std::wstring file = medium.Path(kStartPage);
    const std::wstring before = FileText(file);
    Designer designer = StartDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);
    ASSERT_EQ(driver::ClientSize(designer.canvas).cx, 400);
    ASSERT_EQ(driver::ClientSize(designer.canvas).cy, 300);

    Drag(designer.canvas, 150, 120, 37, 23);
    EXPECT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer"));
    // The page shows the button where it went: the old place is background again.
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 280, 155, RGB(200, 200, 200)),
              RGB(200, 200, 200));
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 110, 110, RGB(255, 255, 255)),
              RGB(255, 255, 255));
    // The locked button stays.
    Drag(designer.canvas, 50, 215, 30, 30);
    Save(designer);

    std::wstring expected = before;
    const std::wstring old = L"POSITION=(100,100,250,140)  /* the first */";
    expected.replace(expected.find(old), old.size(),
                     L"POSITION=(137,123,287,163)  /* the first */");
    EXPECT_EQ(FileText(file), expected);
    const std::string bytes = fixture::ReadBytes(file);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 0xFE);
}

// A grip resizes; undo and redo take every step back and make it again; Delete removes the
// object with its section.
TEST(Designer, GripResizesAndUndoRedoAndDeleteReachTheFile) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, EditPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);

    Click(designer.canvas, 150, 120); // selects: the grips show
    Drag(designer.canvas, 250, 140, 20, 10);
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"),
              L"(100,100,270,150)  /* the first */");

    Chord(VK_CONTROL, 'Z');
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"),
              L"(100,100,250,140)  /* the first */");
    Chord(VK_CONTROL, 'Y');
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"),
              L"(100,100,270,150)  /* the first */");

    // Arrows move by one pixel, with Shift by the grid step.
    Chord(0, VK_RIGHT);
    Chord(VK_SHIFT, VK_DOWN);
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"),
              L"(101,110,271,160)  /* the first */");

    Chord(0, VK_DELETE);
    EXPECT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer"));
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 150, 130, RGB(255, 255, 255)),
              RGB(255, 255, 255));
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"TYPE"), L"(no section)");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"POSITION"), L"(20,200,80,230)");
}

// At 200 % the page is twice its size, seen through the canvas's pane (the window was fitted to
// the page at 100 %) with scroll bars, and a drag moves by half as many page pixels.
TEST(Designer, ZoomScalesTheCanvasAndTheDrag) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, EditPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);
    Chord(VK_CONTROL, VK_ADD); // 150 %
    Chord(VK_CONTROL, VK_ADD); // 200 %
    const RECT pane = driver::WindowRect(designer.canvas);
    EXPECT_EQ(pane.right - pane.left, 400);
    EXPECT_EQ(pane.bottom - pane.top, 300);
    EXPECT_LT(driver::ClientSize(designer.canvas).cx, 400) << "a scroll bar beside the page";
    EXPECT_LT(driver::ClientSize(designer.canvas).cy, 300) << "a scroll bar below the page";
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 350, 260, RGB(200, 200, 200)),
              RGB(200, 200, 200));
    Drag(designer.canvas, 300, 240, 74, 46);
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"),
              L"(137,123,287,163)  /* the first */");
    Chord(VK_CONTROL, '0');
    // The key is handled a moment later on a busy machine.
    for (int waited = 0; waited < 3000 && driver::ClientSize(designer.canvas).cx != 400;
         waited += 50)
        Sleep(50);
    EXPECT_EQ(driver::ClientSize(designer.canvas).cx, 400);
}

// A rubber band selects what lies inside it, Ctrl+click takes one out again; Ctrl+D duplicates
// the selection into the next free section.
TEST(Designer, RubberBandCtrlClickAndDuplicate) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, EditPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);

    Drag(designer.canvas, 90, 10, 300, 140); // around BUTTON-000 and TEXT-000
    Chord(0, VK_DOWN);
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"),
              L"(100,101,250,141)  /* the first */");
    EXPECT_EQ(WrittenValue(file, L"TEXT-000", L"POSITION"), L"(300,21,380,41)");

    // Ctrl+click: the text leaves the selection.
    PointerTo(OnScreen(designer.canvas, 340, 30));
    Sleep(100);
    INPUT inputs[4] = {};
    inputs[0].type = inputs[3].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[3].ki.wVk = VK_CONTROL;
    inputs[3].ki.dwFlags = KEYEVENTF_KEYUP;
    inputs[1].type = inputs[2].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(4, inputs, sizeof(INPUT));
    Sleep(300);
    Chord(VK_CONTROL, 'D');
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-002", L"TYPE"), L"COLOR");
    EXPECT_EQ(WrittenValue(file, L"TEXT-001", L"TEXTCOLOR"), L"(no section)");
}

// A value typed into the properties list shows on the canvas at once.
TEST(Designer, PropertyChangeShowsOnTheCanvas) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, EditPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);
    ASSERT_EQ(driver::WaitForClientPixel(designer.canvas, 175, 130, RGB(200, 200, 200)),
              RGB(200, 200, 200));

    Click(designer.canvas, 150, 120);
    ASSERT_NE(OpenRow(designer, L"Background colour", VK_F2), nullptr); // the plain text edit
    Type(L"(255,0,0)");
    Chord(0, VK_RETURN);
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 175, 130, RGB(255, 0, 0)),
              RGB(255, 0, 0));
    EXPECT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer"));
    // One undo step takes it back.
    driver::BringToFront(designer.window);
    Click(designer.canvas, 390, 290);
    Chord(VK_CONTROL, 'Z');
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 175, 130, RGB(200, 200, 200)),
              RGB(200, 200, 200));
}

// A value typed into the properties list that holds another key of the object's record is not
// written: a message names the key the menu would read from inside it, and the page is unchanged.
TEST(Designer, PropertyValueHoldingAKeyIsRefusedNamingIt) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, EditPage()));
    const std::wstring file = medium.Path(kStartPage);
    const std::string before = fixture::ReadBytes(file);
    Designer designer = StartDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);
    const struct {
        POINT object;
        const wchar_t* row; // a button's TEXT, which it does not show; a text's caption
        const wchar_t* value;
        const wchar_t* named;
    } cases[] = {
        {{150, 120}, L"Default text", L"Quit FUNC=EXIT", L"FUNC"},
        {{340, 30}, L"Caption", L"Use FONT=(Arial,12) here", L"FONT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.named, c.named + wcslen(c.named)));
        driver::BringToFront(designer.window);
        Click(designer.canvas, c.object.x, c.object.y);
        Sleep(300);
        OpenRow(designer, c.row, VK_F2); // the value shows selected: typing replaces it
        Type(c.value);
        Chord(0, VK_RETURN);
        const HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
        ASSERT_NE(box, nullptr) << "the refusal is said";
        const std::wstring text = driver::ControlText(box, 0xFFFF);
        EXPECT_NE(text.find(std::wstring(L"The value of TEXT is not written: it holds \"") +
                            c.named + L"=\""),
                  std::wstring::npos)
            << std::string(text.begin(), text.end());
        driver::ClickControl(box, IDOK);
        Sleep(200);
        EXPECT_EQ(driver::WindowText(designer.window), L"START.MENU - Designer") << "unchanged";
    }
    Chord(VK_CONTROL, 'S');
    Sleep(500);
    EXPECT_EQ(fixture::ReadBytes(file), before);
}

// A save that cannot replace the file (read-only) says why and leaves the file whole; closing
// with the changes still unsaved asks first.
TEST(Designer, FailingSaveKeepsTheOldFileAndClosingAsks) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, EditPage()));
    const std::wstring file = medium.Path(kStartPage);
    const std::string before = fixture::ReadBytes(file);
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    Designer designer = StartDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);

    Drag(designer.canvas, 150, 120, 10, 10);
    Chord(VK_CONTROL, 'S');
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    const std::wstring text = driver::ControlText(box, 0xFFFF);
    EXPECT_NE(text.find(L"read-only"), std::wstring::npos) << "the reason is given";
    driver::ClickControl(box, IDOK);
    Sleep(300);
    EXPECT_EQ(fixture::ReadBytes(file), before);
    EXPECT_EQ(driver::WindowText(designer.window), L"START.MENU* - Designer");

    PostMessageW(designer.window, WM_CLOSE, 0, 0);
    box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(driver::ClickControl(box, IDCANCEL));
    Sleep(300);
    EXPECT_TRUE(designer.process.Running()) << "Cancel keeps the designer open";
    PostMessageW(designer.window, WM_CLOSE, 0, 0);
    box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(driver::ClickControl(box, IDNO));
    EXPECT_TRUE(designer.process.WaitForExit(10000));
    EXPECT_EQ(fixture::ReadBytes(file), before);
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Under a German user interface the designer asks in German.
TEST(Designer, GermanQuestionBeforeClosing) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, EditPage()));
    Designer designer = StartDesigner(medium.Path(kStartPage), L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);
    Drag(designer.canvas, 150, 120, 5, 5);
    ASSERT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer"));
    PostMessageW(designer.window, WM_CLOSE, 0, 0);
    HWND box = driver::WaitForMessageBox(designer.process.Id(), 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(driver::ControlText(box, 0xFFFF),
              L"Die \u00C4nderungen an \"START.MENU\" speichern?");
    EXPECT_TRUE(driver::ClickControl(box, IDNO));
    EXPECT_TRUE(designer.process.WaitForExit(10000));
}

// The checker's findings for the page are listed; a double click on one selects its object (which
// Ctrl+D then duplicates).
TEST(Designer, FindingSelectsItsObject) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(
        kStartPage, ProjectText(L"Main", L"Edit page", 400, 300, L"(255,255,255)",
                                L"[BUTTON-000]\r\nTYPE=COLOR\r\nPOSITION=(350,10,450,40)\r\n"
                                L"LINK=LINKTEXT=Too far\u00A6FUNC=NONE\r\n")));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);
    HWND findings = ChildOfClass(designer.window, L"ListBox");
    ASSERT_NE(findings, nullptr);
    PointerTo(OnScreen(findings, 40, 6));
    Sleep(100);
    INPUT clicks[4] = {};
    for (int i = 0; i < 4; ++i) {
        clicks[i].type = INPUT_MOUSE;
        clicks[i].mi.dwFlags = i % 2 ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
    }
    SendInput(4, clicks, sizeof(INPUT));
    Sleep(300);
    Chord(VK_CONTROL, 'D');
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"TYPE"), L"COLOR");
}

// A name key opens a drop-down of the names the menu knows; a flag toggles; both reach the file.
TEST(Designer, NameDropDownAndFlagToggle) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, EditPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);
    Click(designer.canvas, 150, 120);

    HWND list = OpenRow(designer, L"Style");
    ASSERT_NE(list, nullptr);
    HWND names = FindWindowExW(list, nullptr, L"ComboBox", nullptr);
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(IsWindowVisible(names));
    EXPECT_EQ(SendMessageW(names, CB_GETCOUNT, 0, 0), 8);
    EXPECT_EQ(SendMessageW(names, CB_GETCURSEL, 0, 0), 1) << "COLOR is chosen";
    Chord(0, VK_DOWN);
    Chord(0, VK_RETURN);
    EXPECT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer"));
    EXPECT_FALSE(IsWindowVisible(names));

    OpenRow(designer, L"Frame"); // FRAMETYPE, absent: the default FRAME3D is chosen
    EXPECT_EQ(SendMessageW(names, CB_GETCURSEL, 0, 0), 1);
    Chord(0, VK_HOME);
    Chord(0, VK_RETURN);

    OpenRow(designer, L"Locked in place"); // POSLOCK: the button no longer moves
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"TYPE"), L"COLORGRADIENT");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"FRAMETYPE"), L"NULL");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSLOCK"), L"1");
    driver::BringToFront(designer.window);
    Drag(designer.canvas, 150, 120, 30, 30);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"),
              L"(100,100,250,140)  /* the first */");
    // Escape leaves the drop-down without a change.
    OpenRow(designer, L"Style");
    Chord(0, VK_ESCAPE);
    EXPECT_EQ(driver::WindowText(designer.window), L"START.MENU - Designer");
}

// A colour key opens the system colour dialog; what it gives shows on the canvas at once, is
// written as (red,green,blue) and is one undo step.
TEST(Designer, ColourDialogSetsTheColour) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, EditPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);
    ASSERT_EQ(driver::WaitForClientPixel(designer.canvas, 175, 130, RGB(200, 200, 200)),
              RGB(200, 200, 200));
    Click(designer.canvas, 150, 120);

    OpenRow(designer, L"Background colour");
    HWND dialog = WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr) << "the colour dialog shows";
    const int fields[] = {706, 707, 708}; // red, green, blue
    const wchar_t* values[] = {L"255", L"0", L"64"};
    for (int i = 0; i < 3; ++i) {
        HWND field = GetDlgItem(dialog, fields[i]);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(driver::ControlText(field), L"200") << "the current colour is shown";
        RECT box = driver::WindowRect(field);
        POINT centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        ScreenToClient(dialog, &centre);
        Click(dialog, centre.x, centre.y);
        Chord(0, VK_END);
        for (int k = 0; k < 4; ++k)
            Chord(0, VK_BACK);
        Type(values[i]);
    }
    Chord(0, VK_TAB);
    EXPECT_TRUE(driver::ClickControl(dialog, IDOK));
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 175, 130, RGB(255, 0, 64)),
              RGB(255, 0, 64));
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"BKCOLOR"), L"(255,0,64)");

    // Cancel changes nothing.
    OpenRow(designer, L"Background colour");
    dialog = WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(driver::ClickControl(dialog, IDCANCEL));
    Sleep(300);
    EXPECT_EQ(driver::WindowText(designer.window), L"START.MENU - Designer");

    driver::BringToFront(designer.window);
    Click(designer.canvas, 390, 290);
    Chord(VK_CONTROL, 'Z');
    EXPECT_EQ(driver::WaitForClientPixel(designer.canvas, 175, 130, RGB(200, 200, 200)),
              RGB(200, 200, 200));
}

// A text is edited as lines: Return breaks the line, Ctrl+Return takes the text, and each break
// is written as <BR>, which the editor shows as a line break again.
TEST(Designer, TextLinesAreWrittenWithBr) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, EditPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);
    Click(designer.canvas, 340, 30); // TEXT-000

    HWND list = OpenRow(designer, L"Caption"); // its TEXT
    ASSERT_NE(list, nullptr);
    Chord(0, VK_END);
    Chord(0, VK_RETURN);
    Type(L"Two");
    Chord(0, VK_RETURN);
    Type(L"Three");
    Chord(VK_CONTROL, VK_RETURN);
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"TEXT-000", L"TEXT"), L"Hello<BR>Two<BR>Three");

    OpenRow(designer, L"Caption");
    HWND box = nullptr;
    for (HWND child = FindWindowExW(list, nullptr, L"Edit", nullptr); child;
         child = FindWindowExW(list, child, L"Edit", nullptr))
        if (IsWindowVisible(child))
            box = child;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(driver::ControlText(box), L"Hello\r\nTwo\r\nThree");
    Chord(0, VK_ESCAPE);
    // The plain text edit (F2) shows the value as written.
    OpenRow(designer, L"Caption", VK_F2);
    box = nullptr;
    for (HWND child = FindWindowExW(list, nullptr, L"Edit", nullptr); child;
         child = FindWindowExW(list, child, L"Edit", nullptr))
        if (IsWindowVisible(child))
            box = child;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(driver::ControlText(box), L"Hello<BR>Two<BR>Three");
    Chord(0, VK_ESCAPE);
    EXPECT_EQ(driver::WindowText(designer.window), L"START.MENU - Designer");
}

// A file key opens the open dialog; a file inside the project's folder is written relative to
// it, one outside as it is.
TEST(Designer, OpenDialogWritesProjectFilesRelative) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, EditPage()));
    ASSERT_TRUE(medium.AddAnsi(L"Menu\\RESOURCE\\pic.bmp", "not read here"));
    ASSERT_TRUE(medium.AddAnsi(L"Other\\far.bmp", "not read here"));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);
    const struct {
        std::wstring chosen;
        std::wstring written;
    } cases[] = {
        {medium.Path(L"Menu\\RESOURCE\\pic.bmp"), L"%CURRENTDIR%\\RESOURCE\\pic.bmp"},
        {medium.Path(L"Other\\far.bmp"), medium.Path(L"Other\\far.bmp")},
    };
    for (const auto& test : cases) {
        driver::BringToFront(designer.window);
        Click(designer.canvas, 150, 120);
        OpenRow(designer, L"Picture"); // IMAGEFILE
        HWND dialog = WaitForDialog(designer.process.Id());
        ASSERT_NE(dialog, nullptr) << "the open dialog shows";
        Sleep(500);
        Type(test.chosen);
        Chord(0, VK_RETURN);
        EXPECT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer"));
        Save(designer);
        EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"IMAGEFILE"), test.written);
    }
}

// A font key opens the system font dialog; what it gives is written as the fourteen font fields.
TEST(Designer, FontDialogWritesTheFourteenFields) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, EditPage()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);
    Click(designer.canvas, 150, 120);
    OpenRow(designer, L"Font");
    HWND dialog = WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr) << "the font dialog shows";
    Sleep(500);
    EXPECT_TRUE(driver::ClickControl(dialog, IDOK));
    EXPECT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer"));
    Save(designer);
    const std::wstring value = WrittenValue(file, L"BUTTON-000", L"FONT");
    CMIRO_LogFont font;
    EXPECT_EQ(font.ParseValue(value), CMIRO_LogFont::kFieldCount) << value;
    EXPECT_EQ(font.lfWeight, 400) << value;
    EXPECT_LT(font.lfHeight, 0) << value;
}

// The font dialog opens on the object's font: its face and its style as the page writes them.
TEST(Designer, FontDialogOpensOnTheObjectsFont) {
    Medium medium;
    std::wstring page = EditPage();
    page.insert(page.find(L"LINK=LINKTEXT=First"),
                L"FONT=(Tahoma,-20,0,0,0,700,0,0,0,1,0,0,0,0)\r\n");
    ASSERT_TRUE(medium.AddUtf16(kStartPage, page));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file, L"START.MENU - Designer");
    ASSERT_NE(designer.canvas, nullptr);
    Click(designer.canvas, 150, 120);
    OpenRow(designer, L"Font");
    HWND dialog = WaitForDialog(designer.process.Id());
    ASSERT_NE(dialog, nullptr) << "the font dialog shows";
    constexpr int kFaceBox = 0x470, kStyleBox = 0x471; // the system dialog's own controls
    std::wstring face, style;
    for (int i = 0; i < 50 && (face.empty() || style.empty()); ++i, Sleep(100)) {
        face = driver::ControlText(dialog, kFaceBox);
        style = driver::ControlText(dialog, kStyleBox);
    }
    EXPECT_EQ(face, L"Tahoma");
    EXPECT_EQ(style, L"Bold");
    EXPECT_TRUE(driver::ClickControl(dialog, IDCANCEL));
}
