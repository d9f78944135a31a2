#pragma once
// One of a window's own scroll bars (SB_HORZ or SB_VERT): the content it scrolls through, the
// part of it in view and where the view stands. A bar whose view holds all the content hides.
#include <windows.h>

#include <algorithm>

class ScrollBar {
public:
    ScrollBar(HWND window, int bar) : window_(window), bar_(bar) {}

    // Shows content pixels 0..content-1 through a view of view pixels; returns the position kept
    // inside the content.
    int Set(int content, int view, int position) const {
        const int kept = std::clamp(position, 0, std::max(0, content - view));
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = std::max(0, content - 1);
        info.nPage = static_cast<UINT>(std::max(0, view));
        info.nPos = kept;
        SetScrollInfo(window_, bar_, &info, TRUE);
        return kept;
    }

    // Where a WM_HSCROLL or WM_VSCROLL request of this code moves the view from position; line
    // is the step of the arrows.
    int Target(int code, int position, int line) const {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(window_, bar_, &info);
        const int page = static_cast<int>(info.nPage);
        switch (code) {
        case SB_LINEUP:
            return position - line;
        case SB_LINEDOWN:
            return position + line;
        case SB_PAGEUP:
            return position - std::max(line, page - line);
        case SB_PAGEDOWN:
            return position + std::max(line, page - line);
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            return info.nTrackPos;
        case SB_TOP:
            return 0;
        case SB_BOTTOM:
            return info.nMax;
        default:
            return position;
        }
    }

    // The thickness of such a bar beside a window's client area.
    int Thickness() const {
        return GetSystemMetrics(bar_ == SB_VERT ? SM_CXVSCROLL : SM_CYHSCROLL);
    }

private:
    HWND window_;
    int bar_;
};
