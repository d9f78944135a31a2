// The driver as a command for scripts and for looking at a running menu by hand:
//   driver wait TITLE [MS]            waits for a window with that title
//   driver text TITLE ID              prints a control's text (65535: a message box's text)
//   driver key TITLE VK               posts a key (decimal virtual-key code)
//   driver click TITLE X Y            posts a left click at a client point
//   driver move TITLE X Y             posts a mouse move to a client point
//   driver pointer X Y                puts the mouse pointer at a screen point
//   driver pixel TITLE X Y            prints the colour at a client point as RRGGBB
//   driver size TITLE                 prints the client size as WIDTHxHEIGHT
//   driver screenshot TITLE|- FILE    saves the window (or, with -, the screen) as PNG
#include "Driver.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

int Usage() {
    fwprintf(stderr,
             L"usage: driver wait|text|key|click|move|pointer|pixel|size|screenshot TITLE ...\n");
    return 2;
}

HWND Find(const std::wstring& title, DWORD milliseconds = 30000) {
    HWND window = driver::WaitForWindow(0, title, milliseconds);
    if (!window)
        fwprintf(stderr, L"driver: no window titled \"%ls\"\n", title.c_str());
    return window;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3)
        return Usage();
    std::wstring command = argv[1], title = argv[2];
    auto number = [&](int index) { return index < argc ? _wtoi(argv[index]) : 0; };

    if (command == L"pointer" && argc >= 4) { // driver pointer X Y: the mouse pointer on screen
        SetCursorPos(_wtoi(argv[2]), _wtoi(argv[3]));
        return 0;
    }
    if (command == L"screenshot" && argc >= 4) {
        HWND window = title == L"-" ? nullptr : Find(title);
        if (title != L"-" && !window)
            return 1;
        Sleep(300); // let the window finish painting
        return driver::SaveScreenshot(window, argv[3]) ? 0 : 1;
    }
    HWND window = Find(title, command == L"wait" && argc > 3 ? number(3) : 30000);
    if (!window)
        return 1;
    if (command == L"wait")
        return 0;
    if (command == L"text" && argc >= 4) {
        wprintf(L"%ls\n", driver::ControlText(window, number(3)).c_str());
    } else if (command == L"key" && argc >= 4) {
        driver::PostKey(window, static_cast<UINT>(number(3)));
    } else if (command == L"click" && argc >= 5) {
        driver::PostClick(window, number(3), number(4));
    } else if (command == L"move" && argc >= 5) {
        driver::PostMouseMove(window, number(3), number(4));
    } else if (command == L"pixel" && argc >= 5) {
        COLORREF color = driver::ClientPixel(window, number(3), number(4));
        wprintf(L"%02X%02X%02X\n", GetRValue(color), GetGValue(color), GetBValue(color));
    } else if (command == L"size") {
        SIZE size = driver::ClientSize(window);
        wprintf(L"%ldx%ld\n", size.cx, size.cy);
    } else {
        return Usage();
    }
    return 0;
}
