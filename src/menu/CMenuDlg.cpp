#include "menu/CMenuDlg.h"

#include "core/Layout.h"
#include "menu/CMenuApp.h"
#include "menu/resource.h"

namespace {

const wchar_t kDefaultTitle[] = L"Kestrane Menu";
const wchar_t kEmptyFramelessHint[] = L"press key \"ESC\" to exit menu!";

} // namespace

CMenuDlg::CMenuDlg(CMenuPage* page) : CDialog(IDD_MENU), currentPage_(page) {}

bool CMenuDlg::HasValidPage() const {
    return currentPage_ && !currentPage_->PageType().IsName(L"UNDEF") &&
           !currentPage_->Name().empty();
}

BOOL CMenuDlg::OnInitDialog() {
    defaultIcon_ = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_MENU));
    if (!HasValidPage())
        return TRUE;
    // The template is a borderless pop-up; a framed page gets a caption and border.
    if (!currentPage_->Frameless()) {
        SetWindowLongPtrW(Hwnd(), GWL_STYLE, GetWindowLongPtrW(Hwnd(), GWL_STYLE) | WS_CAPTION);
        SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    if (CMenuApp* app = CMenuApp::Current())
        app->SetMainWindow(Hwnd());
    SetUpTitleAndIcons();
    bgColor_ = currentPage_->BgColor();
    bgBrush_.Reset(CreateSolidBrush(bgColor_));
    SizeAndPlace();
    return TRUE;
}

void CMenuDlg::SetUpTitleAndIcons() {
    if (currentPage_->Title().empty())
        currentPage_->SetTitle(kDefaultTitle);
    SetWindowTextW(Hwnd(), currentPage_->Title().c_str());
    SendMessageW(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(defaultIcon_));
    if (CMenuApp* app = CMenuApp::Current())
        app->SetCoverCaption(ICON_BIG, defaultIcon_, currentPage_->Title());
}

void CMenuDlg::SizeAndPlace() {
    pageWidth_ = currentPage_->Width();
    pageHeight_ = currentPage_->Height();
    RECT window{}, client{};
    GetWindowRect(Hwnd(), &window);
    GetClientRect(Hwnd(), &client);
    int windowWidth = pageWidth_ + (window.right - window.left) - (client.right - client.left);
    int windowHeight = pageHeight_ + (window.bottom - window.top) - (client.bottom - client.top);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    Point origin = MenuWindowOrigin({work.left, work.top, work.right, work.bottom}, windowWidth,
                                    windowHeight);
    MoveWindow(Hwnd(), origin.x, origin.y, windowWidth, windowHeight, TRUE);
}

bool CMenuDlg::PreTranslateMessage(MSG& msg) {
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE &&
        (msg.hwnd == Hwnd() || IsChild(Hwnd(), msg.hwnd))) {
        SendMessageW(Hwnd(), WM_COMMAND, IDCANCEL, 0);
        return true;
    }
    return false;
}

bool CMenuDlg::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_ERASEBKGND:
        result = 0; // painting covers the whole client area
        return true;
    case WM_PAINT:
        OnPaint();
        return true;
    case WM_QUERYDRAGICON:
        result = reinterpret_cast<LRESULT>(defaultIcon_);
        return true;
    default:
        return false;
    }
}

void CMenuDlg::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Hwnd(), &paint);
    RECT client{};
    GetClientRect(Hwnd(), &client);
    if (IsIconic(Hwnd())) {
        SendMessageW(Hwnd(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        int x = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
        int y = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
        DrawIcon(dc, x, y, defaultIcon_);
    } else if (client.right > 0 && client.bottom > 0) {
        OffscreenBuffer buffer(dc, client.right, client.bottom);
        DrawPage(buffer.Dc(), client);
        buffer.Present();
    }
    EndPaint(Hwnd(), &paint);
}

void CMenuDlg::DrawPage(HDC dc, const RECT& client) {
    SetBkMode(dc, TRANSPARENT);
    if (!bgBrush_) {
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    FillRect(dc, &client, bgBrush_.Get());
    // A frameless page without objects would be a window nobody knows how to close.
    if (currentPage_->Frameless()) {
        TextOutW(dc, 20, 40, kEmptyFramelessHint,
                 static_cast<int>(sizeof kEmptyFramelessHint / sizeof(wchar_t) - 1));
    }
}
