#pragma once
// The window every floor of the start-to-first-paint benchmark opens: a class, one captioned
// window with the given client size, centred in the work area, painted by the floor's paint
// function on WM_PAINT, closed by Escape or WM_CLOSE.
#include "win/StartupTrace.h"

#include <windows.h>

struct FloorWindow {
    const wchar_t* title;
    int clientWidth;
    int clientHeight;
    DWORD style;
    void (*paint)(HDC dc, const RECT& client);
};

namespace floor_window_detail {

inline const FloorWindow*& Current() {
    static const FloorWindow* floor = nullptr;
    return floor;
}

inline LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // WM_PAINT covers the whole client area
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client{};
        GetClientRect(window, &client);
        Current()->paint(dc, client);
        EndPaint(window, &paint);
        StartupMark("floor: painted");
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            PostMessageW(window, WM_CLOSE, 0, 0);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace floor_window_detail

// Opens the window and runs its message loop; the process's exit code.
inline int RunFloorWindow(HINSTANCE instance, int show, const FloorWindow& floor) {
    floor_window_detail::Current() = &floor;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = floor_window_detail::WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"BenchFloorWindow";
    if (!RegisterClassExW(&windowClass))
        return 1;
    RECT frame{0, 0, floor.clientWidth, floor.clientHeight};
    AdjustWindowRectEx(&frame, floor.style, FALSE, 0);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, floor.title, floor.style,
                                  work.left + (work.right - work.left - width) / 2,
                                  work.top + (work.bottom - work.top - height) / 2, width, height,
                                  nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    StartupMark("floor: window made");
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
