// The designer's canvas at high zoom under real input: the far corner of a page reached by the
// wheel and by the scroll bars, a drag there, and the side panels kept clear of the page; checked
// in the canvas's pixels and the saved file.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

using driver::Chord;
using driver::ClientPixel;
using driver::ClientSize;
using driver::Drag;
using driver::OnScreen;
using driver::PointerTo;
using driver::WaitForClientPixel;
using fixture::kStartPage;
using fixture::Medium;
using fixture::ProjectText;
using steps::Click;
using steps::Designer;
using steps::Save;
using steps::StartDesigner;
using steps::WrittenValue;

namespace {

constexpr COLORREF kPageColour = RGB(255, 0, 64);
constexpr COLORREF kButtonColour = RGB(0, 128, 0);

// A red 400 x 300 page with a green button in its far corner.
std::wstring CornerPage() {
    return ProjectText(L"Main", L"Corner", 400, 300, L"(255,0,64)",
                       L"[BUTTON-000]\r\nTYPE=COLOR\r\nBKCOLOR=(0,128,0)\r\n"
                       L"POSITION=(330,230,380,270)\r\nLINK=LINKTEXT=Far\u00A6FUNC=NONE\r\n");
}

// Ctrl++ as often as it takes from 100 % (150, 200, 300, 400).
void ZoomInSteps(const Designer& designer, int steps) {
    driver::BringToFront(designer.window);
    for (int i = 0; i < steps; ++i)
        Chord(VK_CONTROL, VK_ADD);
}

// The wheel turned by notches at a client point, away from the user for a positive count.
void Wheel(HWND window, POINT at, DWORD flag, int notches, UINT modifier) {
    PointerTo(OnScreen(window, at.x, at.y));
    Sleep(100);
    INPUT key{};
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = static_cast<WORD>(modifier);
    if (modifier)
        SendInput(1, &key, sizeof key);
    for (int i = 0; i < std::abs(notches); ++i) {
        INPUT turn{};
        turn.type = INPUT_MOUSE;
        turn.mi.dwFlags = flag;
        turn.mi.mouseData = static_cast<DWORD>(notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA);
        SendInput(1, &turn, sizeof turn);
        Sleep(20);
    }
    key.ki.dwFlags = KEYEVENTF_KEYUP;
    if (modifier)
        SendInput(1, &key, sizeof key);
    Sleep(200);
}

// The wheel down to the end, Shift+wheel across to it.
void WheelToTheCorner(HWND canvas) {
    const SIZE size = ClientSize(canvas);
    const POINT middle{size.cx / 2, size.cy / 2};
    Wheel(canvas, middle, MOUSEEVENTF_WHEEL, -30, 0);
    Wheel(canvas, middle, MOUSEEVENTF_WHEEL, -30, VK_SHIFT);
}

// Clicks into each bar beside its far arrow, a page further each time, until the end.
void BarsToTheCorner(HWND canvas) {
    const SIZE client = ClientSize(canvas);
    const int across = GetSystemMetrics(SM_CXVSCROLL), down = GetSystemMetrics(SM_CYHSCROLL);
    for (int i = 0; i < 8; ++i)
        Click(canvas, client.cx + across / 2, client.cy - GetSystemMetrics(SM_CYVSCROLL) - 3);
    for (int i = 0; i < 8; ++i)
        Click(canvas, client.cx - GetSystemMetrics(SM_CXHSCROLL) - 3, client.cy + down / 2);
}

} // namespace

// At 400 % the page's far corner is reached by the wheel or the scroll bars, and a drag there
// moves the button by the drag's page pixels exactly (a quarter of its screen pixels).
TEST(DesignerCanvas, FarCornerAt400IsReachedByScrollingAndADragThereMovesByTheDrag) {
    const struct {
        const char* way;
        void (*scroll)(HWND canvas);
    } ways[] = {{"wheel", &WheelToTheCorner}, {"scroll bars", &BarsToTheCorner}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        Medium medium;
        ASSERT_TRUE(medium.AddUtf16(kStartPage, CornerPage()));
        const std::wstring file = medium.Path(kStartPage);
        Designer designer = StartDesigner(file);
        ASSERT_NE(designer.canvas, nullptr);
        Click(designer.canvas, 10, 10); // the keys and the wheel go to the canvas
        ZoomInSteps(designer, 4);
        way.scroll(designer.canvas);

        // The zoomed page (1600 x 1200) ends at the canvas's far edges.
        const SIZE client = ClientSize(designer.canvas);
        ASSERT_LT(client.cx, 1600);
        const int left = 330 * 4 - (1600 - client.cx), top = 230 * 4 - (1200 - client.cy);
        EXPECT_EQ(WaitForClientPixel(designer.canvas, left + 20, top + 20, kButtonColour),
                  kButtonColour);
        EXPECT_EQ(ClientPixel(designer.canvas, left - 10, top + 20), kPageColour);
        EXPECT_EQ(ClientPixel(designer.canvas, client.cx - 3, client.cy - 3), kPageColour);

        Drag(designer.canvas, left + 20, top + 20, -80, -44);
        Save(designer);
        EXPECT_EQ(WrittenValue(file, L"BUTTON-000", L"POSITION"), L"(310,219,360,259)");
        designer.process.Kill();
    }
}

// However far the page is zoomed, the pages list, the properties, the findings and the gaps
// between them show none of it.
TEST(DesignerCanvas, ZoomedPagePaintsNothingOutsideItsPane) {
    const struct {
        int steps;
        int zoom;
    } zooms[] = {{2, 200}, {4, 400}};
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, CornerPage()));
    Designer designer = StartDesigner(medium.Path(kStartPage));
    ASSERT_NE(designer.canvas, nullptr);
    int done = 0;
    for (const auto& zoom : zooms) {
        SCOPED_TRACE(zoom.zoom);
        ZoomInSteps(designer, zoom.steps - done);
        done = zoom.steps;
        const SIZE client = ClientSize(designer.canvas);
        // The page fills the canvas up to its scroll bars.
        ASSERT_EQ(WaitForClientPixel(designer.canvas, client.cx - 2, client.cy - 2, kPageColour),
                  kPageColour);
        RedrawWindow(designer.window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const RECT canvas = driver::WindowRect(designer.canvas);
        for (const int id : {1100, 1002, 1003}) { // the pages list, the properties, the findings
            const HWND panel = GetDlgItem(designer.window, id);
            ASSERT_NE(panel, nullptr) << id;
            const SIZE size = ClientSize(panel);
            for (const POINT at :
                 {POINT{2, 2}, POINT{size.cx - 3, size.cy - 3}, POINT{size.cx / 2, size.cy / 2}})
                EXPECT_NE(ClientPixel(panel, at.x, at.y), kPageColour)
                    << id << " at " << at.x << "," << at.y;
        }
        // The gaps right of and below the canvas.
        POINT right{canvas.right + 3, (canvas.top + canvas.bottom) / 2};
        POINT below{(canvas.left + canvas.right) / 2, canvas.bottom + 3};
        for (POINT at : {right, below}) {
            ScreenToClient(designer.window, &at);
            EXPECT_NE(ClientPixel(designer.window, at.x, at.y), kPageColour);
        }
    }
}

namespace {

// Keys pressed together, released in the other order.
void Keys(std::initializer_list<UINT> chord) {
    std::vector<INPUT> inputs;
    for (const bool up : {false, true}) {
        std::vector<UINT> order(chord);
        if (up)
            std::reverse(order.begin(), order.end());
        for (const UINT vk : order) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = static_cast<WORD>(vk);
            input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
            input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
            inputs.push_back(input);
        }
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Sleep(200);
}

} // namespace

// Ctrl++ zooms with the "+" of the number pad and of the main keyboard (Shift+= there); Zoom to
// fit shows the whole page again, without scroll bars. The button in the corner is in view at
// 100 % and out of it at 200 %.
TEST(DesignerCanvas, ZoomKeysAndZoomToFit) {
    const struct {
        const char* name;
        std::initializer_list<UINT> keys;
    } pluses[] = {{"number pad", {VK_CONTROL, VK_ADD}},
                  {"main keyboard", {VK_CONTROL, VK_SHIFT, VK_OEM_PLUS}}};
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, CornerPage()));
    Designer designer = StartDesigner(medium.Path(kStartPage));
    ASSERT_NE(designer.canvas, nullptr);
    ASSERT_EQ(WaitForClientPixel(designer.canvas, 335, 235, kButtonColour), kButtonColour);
    for (const auto& plus : pluses) {
        SCOPED_TRACE(plus.name);
        driver::BringToFront(designer.window);
        Keys(plus.keys);
        Keys(plus.keys);
        EXPECT_EQ(WaitForClientPixel(designer.canvas, 335, 235, kPageColour), kPageColour);
        EXPECT_LT(ClientSize(designer.canvas).cx, 400);
        // View > Zoom to fit.
        Chord(VK_MENU, 'V');
        Chord(0, 'F');
        EXPECT_EQ(WaitForClientPixel(designer.canvas, 335, 235, kButtonColour), kButtonColour);
        EXPECT_EQ(ClientSize(designer.canvas).cx, 400);
        EXPECT_EQ(ClientSize(designer.canvas).cy, 300);
    }
}

// Ctrl+wheel zooms about the pointer: the page point under it stays there, the page grows
// around it (the button's right part comes under the point right of it).
TEST(DesignerCanvas, CtrlWheelZoomsAtThePointer) {
    Medium medium;
    ASSERT_TRUE(medium.AddUtf16(kStartPage, CornerPage()));
    Designer designer = StartDesigner(medium.Path(kStartPage));
    ASSERT_NE(designer.canvas, nullptr);
    Click(designer.canvas, 10, 10);
    ASSERT_EQ(WaitForClientPixel(designer.canvas, 335, 235, kButtonColour), kButtonColour);
    ASSERT_EQ(ClientPixel(designer.canvas, 395, 235), kPageColour);
    Wheel(designer.canvas, {335, 235}, MOUSEEVENTF_WHEEL, 2, VK_CONTROL); // 150, 200 %
    EXPECT_EQ(WaitForClientPixel(designer.canvas, 375, 235, kButtonColour), kButtonColour);
    EXPECT_EQ(ClientPixel(designer.canvas, 335, 235), kButtonColour);
    EXPECT_EQ(ClientPixel(designer.canvas, 315, 235), kPageColour);
    EXPECT_LT(ClientSize(designer.canvas).cx, 400) << "scroll bars at 200 %";
}
