#pragma once
// A status bar: parts side by side along the bottom of its parent, each with a text.
#include "win/CWindow.h"

#include <commctrl.h>

#include <string>
#include <vector>

class CStatusBar : public CWindow {
public:
    using CWindow::CWindow;

    // The right edge of each part in client pixels; -1 for a last part that reaches the end.
    void SetParts(const std::vector<int>& rightEdges) const {
        Send(SB_SETPARTS, static_cast<WPARAM>(rightEdges.size()),
             reinterpret_cast<LPARAM>(rightEdges.data()));
    }
    void SetPartText(int part, const std::wstring& text) const {
        Send(SB_SETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text.c_str()));
    }
    // Follows its parent's new size.
    void FitParent() const { Send(WM_SIZE); }
};
