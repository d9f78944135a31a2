#include "programs/menu/CDesktopCoverDlg.h"

#include "programs/menu/CMenuApp.h"
#include "programs/menu/resource.h"
#include "win/GdiHandles.h"
#include "win/WinPlatform.h"

CDesktopCoverDlg::CDesktopCoverDlg(Color color) : CDialog(IDD_COVER), color_(color) {}

BOOL CDesktopCoverDlg::OnInitDialog() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    SetWindowPos(Hwnd(), nullptr, work.left, work.top, work.right - work.left,
                 work.bottom - work.top, SWP_NOZORDER);
    brush_.Reset(CreateSolidBrush(color_));
    // Boxes shown before the menu window exists (the splash screen's picture, say) belong to
    // the cover.
    previousBoxOwner_ = SetMessageBoxOwner(Hwnd());
    if (CMenuApp* app = CMenuApp::Current())
        app->SetMainWindow(Hwnd());
    return TRUE;
}

bool CDesktopCoverDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (id == kRunMenuCommand) {
        if (CMenuApp* app = CMenuApp::Current())
            app->RunMenu();
        return true;
    }
    if (id == kAppExitCommand) {
        EndDialog(IDCANCEL);
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

bool CDesktopCoverDlg::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message == WM_ERASEBKGND) {
        result = 1;
        return true;
    }
    if (message == WM_DESTROY) {
        SetMessageBoxOwner(previousBoxOwner_);
        return false;
    }
    if (message != WM_PAINT)
        return false;
    OnPaint();
    return true;
}

// The menu runs inside the first paint: the cover stays painted underneath it until it ends.
void CDesktopCoverDlg::OnPaint() {
    {
        const PaintDC paint(Hwnd());
        FillRect(paint.Get(), &paint.Client(), brush_.Get());
    }
    if (!menuStarted_) {
        menuStarted_ = true;
        SendMessageW(Hwnd(), WM_COMMAND, kRunMenuCommand, 0);
    }
}
