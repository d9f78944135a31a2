#include "ui/CImageViewerDlg.h"

#include "model/CMenuDoc.h"
#include "ui/DialogIds.h"

CImageViewerDlg::CImageViewerDlg() : CDialog(IDD_IMAGE_VIEWER) {}

BOOL CImageViewerDlg::OnInitDialog() {
    Layout();
    background_.Reset(CreateSolidBrush(sizing_.background));
    return TRUE;
}

bool CImageViewerDlg::LoadPicture() {
    if (pictureFile_.empty()) {
        picture_.Clear();
        return false;
    }
    if (const CMenuDoc* doc = CMenuDoc::Current())
        return doc->LoadPicture(pictureFile_, picture_);
    return picture_.LoadFromFile(pictureFile_);
}

void CImageViewerDlg::Layout() {
    RECT window{}, client{};
    GetWindowRect(Hwnd(), &window);
    GetClientRect(Hwnd(), &client);
    const int32_t frameWidth = (window.right - window.left) - (client.right - client.left);
    const int32_t frameHeight = (window.bottom - window.top) - (client.bottom - client.top);

    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);

    int32_t pictureWidth = kMissingPictureWidth;
    int32_t pictureHeight = kMissingPictureHeight;
    if (LoadPicture()) {
        pictureWidth = picture_.GetWidth();
        pictureHeight = picture_.GetHeight();
    }
    sizing_ = ReadImageViewerSizing(sizingText_);

    const ImageViewerPlacement placement =
        PlaceImageViewer(sizing_, Rect{work.left, work.top, work.right, work.bottom}, frameWidth,
                         frameHeight, pictureWidth, pictureHeight);
    shownWidth_ = placement.shownWidth;
    shownHeight_ = placement.shownHeight;
    if (placement.keepTemplate)
        return;
    const Rect& r = placement.window;
    SetWindowPos(Hwnd(), nullptr, r.left, r.top, r.Width(), r.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void CImageViewerDlg::Paint(HDC dc) {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    FillRect(dc, &client,
             background_.Get() ? background_.Get()
                               : static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (picture_.IsValid())
        picture_.DrawFitted(dc, client);
}

bool CImageViewerDlg::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_ERASEBKGND:
        // Paint fills the whole client area.
        result = 1;
        return true;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Hwnd(), &ps);
        if (dc)
            Paint(dc);
        EndPaint(Hwnd(), &ps);
        result = 0;
        return true;
    }
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        result = 0;
        return true;
    default:
        return false;
    }
}
