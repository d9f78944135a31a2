// The floor of the start-to-first-paint benchmark: the least a Win32 program does to show a
// window of the menu's size. It registers a class, opens a captioned window with an 800 x 520
// client area, fills it once with one colour and waits until it is closed (Escape or WM_CLOSE).
#include "FloorWindow.h"

namespace {

void Fill(HDC dc, const RECT& client) {
    HBRUSH brush = CreateSolidBrush(RGB(16, 33, 63));
    FillRect(dc, &client, brush);
    DeleteObject(brush);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    StartupMark("floor: start");
    // The menu window's frame: a pop-up with caption and border.
    return RunFloorWindow(
        instance, show,
        {L"Floor Window", 800, 520, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, &Fill});
}
