#include "programs/menu/CSplashScreen.h"

#include "model/CMenuDoc.h"
#include "model/Layout.h"
#include "programs/menu/resource.h"
#include "win/GdiHandles.h"

namespace {
constexpr UINT_PTR kCloseTimer = 1;
constexpr COLORREF kBackground = RGB(192, 208, 224);
constexpr int kButtonGap = 10; // between the OK button and the picture's bottom edge
} // namespace

CSplashScreen::CSplashScreen(const std::wstring& pictureFile, bool autoClose, int duration)
    : CDialog(IDD_SPLASH), pictureFile_(pictureFile), autoClose_(autoClose), duration_(duration) {}

BOOL CSplashScreen::OnInitDialog() {
    CMenuDoc* document = CMenuDoc::Current();
    if (pictureFile_.empty() || !document || !document->LoadPicture(pictureFile_, picture_) ||
        !picture_.IsValid()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    const CWindow ok = Item(IDOK);
    if (autoClose_) {
        ok.Hide();
    } else if (ok) {
        const RECT button = ok.ScreenRect();
        const int width = button.right - button.left, height = button.bottom - button.top;
        SetWindowPos(ok.Handle(), nullptr, (picture_.GetWidth() - width) / 2,
                     picture_.GetHeight() - height - kButtonGap, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const int seconds = SplashSeconds(autoClose_, duration_);
    SetTimer(Hwnd(), kCloseTimer, static_cast<UINT>(seconds) * 1000u, nullptr);
    SizeAndCentre();
    return TRUE;
}

// The client area is exactly the picture; the window is centred on the work area's size.
void CSplashScreen::SizeAndCentre() {
    RECT window{}, client{};
    GetWindowRect(Hwnd(), &window);
    GetClientRect(Hwnd(), &client);
    const int width = picture_.GetWidth() + (window.right - window.left) - client.right;
    const int height = picture_.GetHeight() + (window.bottom - window.top) - client.bottom;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const Point origin =
        MenuWindowOrigin({work.left, work.top, work.right, work.bottom}, width, height);
    SetWindowPos(Hwnd(), nullptr, origin.x, origin.y, width, height, SWP_NOZORDER);
}

bool CSplashScreen::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_ERASEBKGND:
        result = 1;
        return true;
    case WM_PAINT:
        OnPaint();
        return true;
    case WM_TIMER:
        if (wParam != kCloseTimer)
            return false;
        KillTimer(Hwnd(), kCloseTimer);
        PostMessageW(Hwnd(), WM_COMMAND, IDCANCEL, 0);
        return true;
    default:
        return false;
    }
}

void CSplashScreen::OnPaint() {
    const PaintDC paint(Hwnd());
    const UniqueBrush background(CreateSolidBrush(kBackground));
    FillRect(paint.Get(), &paint.Client(), background.Get());
    if (picture_.IsValid())
        picture_.Draw(paint.Get(), paint.Client());
}
