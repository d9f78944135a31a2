#pragma once
// An edit control (one line or many).
#include "win/CWindow.h"

class CEdit : public CWindow {
public:
    using CWindow::CWindow;

    // From start up to end (-1: the end of the text).
    void SetSelection(int start, int end) const {
        Send(EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
    }
    void SelectAll() const { SetSelection(0, -1); }
    void ScrollCaret() const { Send(EM_SCROLLCARET); }
    // The most characters it takes (0: as many as the system allows).
    void SetLimit(int characters) const { Send(EM_SETLIMITTEXT, static_cast<WPARAM>(characters)); }
};
