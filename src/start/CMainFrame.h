#pragma once
// The launcher's frame: a captioned, sizable window without a menu whose client area the form
// view fills. Whenever it is shown it takes a 480 x 320 client area, centred in the work area.
// The start and close commands are routed to the view; the exit command closes the frame.
#include "start/CStartDoc.h"

#include <windows.h>

#include <memory>

class CStartApp;
class CStartView;

class CMainFrame {
public:
    CMainFrame(CStartApp& app, CStartDoc document);
    ~CMainFrame();
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    // Creates the frame and its view (hidden) and runs the view's initial update.
    bool Create(HINSTANCE instance);
    HWND Hwnd() const { return hwnd_; }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void SizeAndCentre();
    void ShrinkToFitView();

    CStartApp& app_;
    CStartDoc document_;
    HWND hwnd_ = nullptr;
    std::unique_ptr<CStartView> view_;
};
