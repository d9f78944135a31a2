#pragma once
// A check box or a radio button.
#include "win/CWindow.h"

class CCheckBox : public CWindow {
public:
    using CWindow::CWindow;

    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(bool checked) const {
        Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
    }
};
