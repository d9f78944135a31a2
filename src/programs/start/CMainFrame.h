#pragma once
// The launcher's frame: a captioned, sizable window without a menu whose client area the form
// view fills. Whenever it is shown it takes a 480 x 320 client area, centred in the work area.
// The start and close commands are routed to the view; the exit command closes the frame.
#include "programs/start/CStartDoc.h"
#include "win/CWindowBase.h"

#include <windows.h>

#include <memory>

class CStartApp;
class CStartView;

class CMainFrame final : public CWindowBase {
public:
    CMainFrame(CStartApp& app, CStartDoc document);
    ~CMainFrame() override;

    // Creates the frame and its view (hidden) and runs the view's initial update.
    bool Create(HINSTANCE instance);

private:
    LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SizeAndCentre();
    void ShrinkToFitView();

    CStartApp& app_;
    CStartDoc document_;
    std::unique_ptr<CStartView> view_;
};
