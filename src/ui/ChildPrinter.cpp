#include "ui/ChildPrinter.h"

namespace {

// The frame of a child control, as the system draws its non-client area.
void DrawChildFrame(HWND child, HDC dc, RECT frame) {
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(child, GWL_EXSTYLE);
    if (exStyle & WS_EX_CLIENTEDGE) {
        DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    } else if (style & WS_BORDER) {
        FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
    }
}

} // namespace

// Each child draws its client area through WM_PRINTCLIENT; the frame is drawn here because
// WM_PRINT does not draw the non-client area everywhere (Wine).
void PrintChildren(HWND parent, HDC dc) {
    for (HWND child = GetWindow(GetWindow(parent, GW_CHILD), GW_HWNDLAST); child;
         child = GetWindow(child, GW_HWNDPREV)) {
        if (!(GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE))
            continue;
        RECT frame{}, client{};
        GetWindowRect(child, &frame);
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&frame), 2);
        GetClientRect(child, &client);
        MapWindowPoints(child, parent, reinterpret_cast<POINT*>(&client), 2);
        const int saved = SaveDC(dc);
        DrawChildFrame(child, dc, frame);
        IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
        SetViewportOrgEx(dc, client.left, client.top, nullptr);
        SendMessageW(child, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        SendMessageW(child, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc),
                     PRF_CLIENT | PRF_ERASEBKGND);
        RestoreDC(dc, saved);
    }
}
