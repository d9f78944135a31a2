#include "programs/start/CMainFrame.h"

#include "actions/AutorunLaunch.h"
#include "programs/start/CStartView.h"
#include "programs/start/resource.h"
#include "win/Resources.h"

#include <algorithm>

namespace {

const wchar_t kClassName[] = L"KestraneStartFrame";
constexpr int kClientWidth = 480;
constexpr int kClientHeight = 320;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;

SIZE OuterSize(HWND hwnd, int clientWidth, int clientHeight) {
    RECT window{}, client{};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    return {window.right - window.left - client.right + clientWidth,
            window.bottom - window.top - client.bottom + clientHeight};
}

} // namespace

CMainFrame::CMainFrame(CStartApp& app, CStartDoc document)
    : app_(app), document_(std::move(document)) {}

CMainFrame::~CMainFrame() {
    if (hwnd_)
        DestroyWindow(hwnd_);
}

bool CMainFrame::Create(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return false;
    // The caption: the application title, then the document's.
    const std::wstring caption = LoadResourceString(IDS_APP_TITLE) + L" - " + document_.Title();
    hwnd_ = CreateWindowExW(0, kClassName, caption.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                            static_cast<CWindowBase*>(this));
    if (!hwnd_)
        return false;
    view_ = std::make_unique<CStartView>(app_);
    if (!view_->Create(instance, hwnd_))
        return false;
    view_->OnInitialUpdate();
    ShrinkToFitView();
    return true;
}

// The frame never grows to its form: it only gives up client area the form does not use.
void CMainFrame::ShrinkToFitView() {
    RECT form{}, client{};
    GetWindowRect(view_->Hwnd(), &form);
    GetClientRect(hwnd_, &client);
    const int width = std::min<int>(client.right, form.right - form.left);
    const int height = std::min<int>(client.bottom, form.bottom - form.top);
    const SIZE outer = OuterSize(hwnd_, width, height);
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMainFrame::SizeAndCentre() {
    const SIZE outer = OuterSize(hwnd_, kClientWidth, kClientHeight);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const Rect placed =
        LauncherWindowRect(work.right - work.left, work.bottom - work.top, outer.cx, outer.cy);
    MoveWindow(hwnd_, placed.left, placed.top, placed.Width(), placed.Height(), TRUE);
}

LRESULT CMainFrame::WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = hwnd_;
    switch (message) {
    case WM_SHOWWINDOW:
        if (wParam)
            SizeAndCentre();
        break;
    case WM_SIZE:
        if (view_ && view_->Hwnd())
            MoveWindow(view_->Hwnd(), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == ID_APP_EXIT) {
            PostMessageW(hwnd, WM_CLOSE, 0, 0);
            return 0;
        }
        if (view_ && view_->OnCommand(LOWORD(wParam)))
            return 0;
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}
