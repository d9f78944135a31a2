// Arranging in Designer.exe under real input: buttons picked with a click and Ctrl+clicks, lined
// up and sized through the Arrange menu by its keys, saved and read back; a plain click with
// snapping on leaves the object where it was; Select all, Cut and Paste.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "programs/designer/resource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

using driver::Chord;
using driver::WaitForTitle;
using fixture::kStartPage;
using fixture::Medium;
using fixture::ProjectText;
using steps::Click;
using steps::CtrlClick;
using steps::Designer;
using steps::MenuKeys;
using steps::Save;
using steps::StartDesigner;
using steps::WrittenValue;

namespace {

// Three buttons, none of them on the grid of 10.
std::wstring ThreeButtons() {
    return ProjectText(L"Main", L"Arrange page", 400, 300, L"(255,255,255)",
                       L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(200,0,0)\r\n"
                       L"POSITION=(123,43,223,73)\r\n"
                       L"[BUTTON-001]\r\nTYPE=COLOR\r\nBKCOLOR=(0,200,0)\r\n"
                       L"POSITION=(31,121,91,141)\r\n"
                       L"[BUTTON-002]\r\nTYPE=COLOR\r\nBKCOLOR=(0,0,200)\r\n"
                       L"POSITION=(252,205,302,265)\r\n");
}

bool WaitForMenuCheck(HWND window, UINT command) {
    for (int i = 0; i < 100; ++i) {
        if (GetMenuState(GetMenu(window), command, MF_BYCOMMAND) & MF_CHECKED)
            return true;
        Sleep(50);
    }
    return false;
}

} // namespace

// The first button clicked (not the first on the page) is the key object: with snapping on,
// that plain click leaves it at its odd place, the others line up on its left edge and take its
// size.
TEST(DesignerArrange, AlignAndSameSizeFollowTheFirstSelectedAndReachTheFile) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, ThreeButtons()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);

    MenuKeys('V', 'S'); // View, Snap to grid
    ASSERT_TRUE(WaitForMenuCheck(designer.window, IDM_VIEW_SNAP));
    Click(designer.canvas, 50, 130);
    CtrlClick(designer.canvas, 150, 50);
    CtrlClick(designer.canvas, 270, 230);
    MenuKeys('A', 'L'); // Arrange, Align lefts
    ASSERT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer"));
    MenuKeys('A', 'S'); // Arrange, Same size
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"), L"(31,43,91,63)");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"POSITION"), L"(31,121,91,141)");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-002", L"POSITION"), L"(31,205,91,225)");

    // One step each: the first undo takes back the size only.
    Chord(VK_CONTROL, 'Z');
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"), L"(31,43,131,73)");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-002", L"POSITION"), L"(31,205,81,265)");
}

// Select all and Cut empty the page; Paste brings the buttons back where they were.
TEST(DesignerArrange, SelectAllCutAndPasteAtTheSamePlace) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, ThreeButtons()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);

    Click(designer.canvas, 390, 290); // the empty page: the canvas has the keys
    Chord(VK_CONTROL, 'A');
    Chord(VK_CONTROL, 'X');
    Save(designer);
    for (const wchar_t* section : {L"BUTTON-000", L"BUTTON-001", L"BUTTON-002"})
        EXPECT_EQ(WrittenValue(file, section, L"POSITION"), L"(no section)") << section;
    Chord(VK_CONTROL, 'V');
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"), L"(123,43,223,73)");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"POSITION"), L"(31,121,91,141)");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-002", L"POSITION"), L"(252,205,302,265)");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-002", L"BKCOLOR"), L"(0,0,200)");
}

// The arranging shortcuts: Ctrl+arrows align against the first one selected, Ctrl+Shift+] brings
// the selected object to the front (the last section of its kind).
TEST(DesignerArrange, ShortcutsAlignAndBringToFront) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, ThreeButtons()));
    const std::wstring file = medium.Path(kStartPage);
    Designer designer = StartDesigner(file);
    ASSERT_NE(designer.canvas, nullptr);

    Click(designer.canvas, 50, 130);
    CtrlClick(designer.canvas, 150, 50);
    CtrlClick(designer.canvas, 270, 230);
    Chord(VK_CONTROL, VK_LEFT);
    ASSERT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer"));
    Chord(VK_CONTROL, VK_DOWN);
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"), L"(31,111,131,141)");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-001", L"POSITION"), L"(31,121,91,141)");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-002", L"POSITION"), L"(31,81,81,141)");

    Click(designer.canvas, 390, 290); // nothing selected
    Click(designer.canvas, 120, 125); // the red button alone
    INPUT keys[6] = {};
    const WORD chord[3] = {VK_CONTROL, VK_SHIFT, VK_OEM_6};
    for (int i = 0; i < 3; ++i) {
        keys[i].type = keys[5 - i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = keys[5 - i].ki.wVk = chord[i];
        keys[5 - i].ki.dwFlags = KEYEVENTF_KEYUP;
    }
    SendInput(6, keys, sizeof(INPUT));
    ASSERT_TRUE(WaitForTitle(designer.window, L"START.MENU* - Designer"));
    Save(designer);
    EXPECT_EQ(WrittenValue(file, L"BUTTON-002", L"BKCOLOR"), L"(200,0,0)");
    EXPECT_EQ(WrittenValue(file, L"BUTTON-002", L"POSITION"), L"(31,111,131,141)");
}
