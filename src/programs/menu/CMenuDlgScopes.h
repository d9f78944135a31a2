#pragma once
// The scopes that keep the menu window's objects alive and its functions one at a time, shared by
// the window's command and input handlers.
#include "model/MenuMessages.h"
#include "programs/menu/CMenuDlg.h"

// While one lives, the page's objects are on the stack (a click being handled, a function
// running): a page switch asked for meanwhile waits until the last one ends, so that no object
// is deleted under the call that uses it.
class CMenuDlg::PageInUse {
public:
    explicit PageInUse(CMenuDlg& window) : window_(window) { ++window_.pageInUse_; }
    ~PageInUse() {
        if (--window_.pageInUse_ > 0 || !window_.pageSwitchWaiting_)
            return;
        window_.pageSwitchWaiting_ = false;
        PostMessageW(window_.Hwnd(), WM_COMMAND, MenuCommands::kShowPendingPage, 0);
    }
    PageInUse(const PageInUse&) = delete;
    PageInUse& operator=(const PageInUse&) = delete;

private:
    CMenuDlg& window_;
};

// One function at a time. A box or dialog of a running function lets messages through; what
// arrives there (a command posted or sent to the window) must not start a second function
// inside the first one. Entered() is false while another one runs.
class CMenuDlg::FunctionScope {
public:
    explicit FunctionScope(CMenuDlg& window)
        : window_(window), inUse_(window), entered_(!window.functionRunning_) {
        window_.functionRunning_ = true;
    }
    ~FunctionScope() {
        if (entered_)
            window_.functionRunning_ = false;
    }
    FunctionScope(const FunctionScope&) = delete;
    FunctionScope& operator=(const FunctionScope&) = delete;
    bool Entered() const { return entered_; }

private:
    CMenuDlg& window_;
    PageInUse inUse_;
    bool entered_;
};
