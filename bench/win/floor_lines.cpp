// The launcher's same-work floor for the start-to-first-paint benchmark: what Start.exe cannot
// leave out before its first paint, done the plainest way. It imports the libraries the launcher
// imports (comctl32, ole32 and oleaut32 besides the floor's), carries its manifest, does what its
// start must (registers the common control classes, initialises OLE) and draws the waiting
// window's three centred lines in the dialog font into a 480 x 320 client area of the launcher's
// frame.
#include "FloorWindow.h"

#include <commctrl.h>
#include <ole2.h>

namespace {

void Paint(HDC dc, const RECT& client) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    HFONT font = CreateFontW(-MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL,
                             FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Shell Dlg");
    HGDIOBJ previous = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    // The rows of the launcher's form: 36, 80 and 100 dialog units down, 8 high.
    const struct {
        int top;
        const wchar_t* text;
    } lines[] = {{58, L"Kestrane Menu"},
                 {130, L"Starting the kestrane menu"},
                 {163, L"Please wait a moment"}};
    for (const auto& line : lines) {
        RECT row{client.left + 13, line.top, client.right - 13, line.top + 13};
        DrawTextW(dc, line.text, -1, &row, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(dc, previous);
    DeleteObject(font);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    StartupMark("floor: start");
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    if (FAILED(OleInitialize(nullptr)))
        return 1;
    SysFreeString(nullptr); // oleaut32, which the launcher imports for its picture loader
    const int code =
        RunFloorWindow(instance, show,
                       {L"Start - Kestrane Menu", 480, 320,
                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, &Paint});
    OleUninitialize();
    return code;
}
