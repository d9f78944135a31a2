#pragma once
// The launcher's form view: a child dialog of the frame on the form template with three text
// lines, or the start picture in their place. Its first paint arms timer 1 (start delay), which
// starts the program through the shell and arms timer 2 (close delay), which ends the launcher.
#include "win/CWindowBase.h"

#include <windows.h>

class CStartApp;

class CStartView final : public CWindowBase {
public:
    explicit CStartView(CStartApp& app) : app_(app) {}
    ~CStartView() override;

    bool Create(HINSTANCE instance, HWND frame);
    // Sets the three lines by language and Autorun.inf, or hides them for the start picture.
    void OnInitialUpdate();
    // The commands the frame routes here; true when handled.
    bool OnCommand(UINT id);

private:
    INT_PTR DialogMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    void OnTimer(UINT_PTR id);
    void StartProgram();
    void PostToFrame(UINT command);

    CStartApp& app_;
    HWND frame_ = nullptr;
    bool firstPaintDone_ = false;
};
