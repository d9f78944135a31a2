#pragma once
// The launcher's form view: a child dialog of the frame on the form template with three text
// lines, or the start picture in their place. Its first paint arms timer 1 (start delay), which
// starts the program through the shell and arms timer 2 (close delay), which ends the launcher.
#include <windows.h>

class CStartApp;

class CStartView {
public:
    explicit CStartView(CStartApp& app) : app_(app) {}
    ~CStartView();
    CStartView(const CStartView&) = delete;
    CStartView& operator=(const CStartView&) = delete;

    bool Create(HINSTANCE instance, HWND frame);
    HWND Hwnd() const { return hwnd_; }
    // Sets the three lines by language and Autorun.inf, or hides them for the start picture.
    void OnInitialUpdate();
    // The commands the frame routes here; true when handled.
    bool OnCommand(UINT id);

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnTimer(UINT_PTR id);
    void StartProgram();
    void PostToFrame(UINT command);

    CStartApp& app_;
    HWND hwnd_ = nullptr;
    HWND frame_ = nullptr;
    bool firstPaintDone_ = false;
};
