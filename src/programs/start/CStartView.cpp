#include "programs/start/CStartView.h"

#include "programs/start/CStartApp.h"
#include "programs/start/StartShell.h"
#include "programs/start/resource.h"
#include "win/GdiHandles.h"
#include "win/Resources.h"
#include "win/StartupTrace.h"

namespace {

constexpr UINT_PTR kStartTimer = 1;
constexpr UINT_PTR kCloseTimer = 2;
constexpr UINT kMillisecondsPerSecond = 1000;

UINT Period(int seconds) {
    return seconds > 0 ? static_cast<UINT>(seconds) * kMillisecondsPerSecond : 0;
}

} // namespace

CStartView::~CStartView() {
    if (hwnd_)
        DestroyWindow(hwnd_);
}

bool CStartView::Create(HINSTANCE instance, HWND frame) {
    frame_ = frame;
    CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_START_FORM), frame, DialogProc,
                       reinterpret_cast<LPARAM>(static_cast<CWindowBase*>(this)));
    if (!hwnd_)
        return false;
    RECT client{};
    GetClientRect(frame, &client);
    SetWindowPos(hwnd_, nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER | SWP_SHOWWINDOW);
    return true;
}

void CStartView::OnInitialUpdate() {
    const StartSettings& settings = app_.Settings();
    if (settings.imageShown) {
        for (int id : {IDC_LABEL, IDC_INFO1, IDC_INFO2})
            Item(id).Hide();
        return;
    }
    const bool german = settings.german;
    const struct {
        int control;
        std::wstring text;
    } lines[] = {
        // Without MIRO-LABEL the label keeps the form's text.
        {IDC_LABEL, settings.label},
        {IDC_INFO1, !settings.info1.empty()
                        ? settings.info1
                        : LoadResourceString(german ? IDS_INFO1_DE : IDS_INFO1)},
        {IDC_INFO2, !settings.info2.empty()
                        ? settings.info2
                        : LoadResourceString(german ? IDS_INFO2_DE : IDS_INFO2)},
    };
    for (const auto& line : lines)
        if (!line.text.empty())
            Item(line.control).SetText(line.text);
}

bool CStartView::OnCommand(UINT id) {
    switch (id) {
    case ID_ARM_START:
        SetTimer(hwnd_, kStartTimer, Period(app_.Settings().startDelay), nullptr);
        return true;
    case ID_START_PROGRAM:
        StartProgram();
        SetTimer(hwnd_, kCloseTimer, Period(app_.Settings().closeDelay), nullptr);
        return true;
    case ID_CLOSE_START:
        PostToFrame(ID_APP_EXIT);
        return true;
    default:
        return false;
    }
}

void CStartView::StartProgram() {
    const StartSettings& settings = app_.Settings();
    if (settings.programFound) {
        // The launcher never waits for the program, and a failing start is not reported.
        ShellOpen(settings.program, settings.parameters);
        return;
    }
    // The close delay starts only once the user has read this.
    const std::wstring text =
        LoadResourceString(settings.german ? IDS_CANNOT_START_DE : IDS_CANNOT_START);
    MessageBoxW(frame_, text.c_str(), LoadResourceString(IDS_APP_TITLE).c_str(),
                MB_OK | MB_ICONEXCLAMATION);
}

void CStartView::PostToFrame(UINT command) {
    PostMessageW(frame_, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void CStartView::OnPaint() {
    {
        const PaintDC paint(hwnd_);
        if (paint.Get() && app_.Settings().imageShown)
            app_.StartPicture().DrawFitted(paint.Get(), paint.Client());
    }
    StartupMark("start: painted");
    // The start delay counts from the first time the window is seen.
    if (!firstPaintDone_) {
        firstPaintDone_ = true;
        PostMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(ID_ARM_START, 0), 0);
    }
}

void CStartView::OnTimer(UINT_PTR id) {
    KillTimer(hwnd_, id);
    if (id == kStartTimer)
        PostToFrame(ID_START_PROGRAM);
    else if (id == kCloseTimer)
        PostToFrame(ID_CLOSE_START);
}

INT_PTR CStartView::DialogMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return TRUE;
    case WM_TIMER:
        OnTimer(wParam);
        return TRUE;
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam)) ? TRUE : FALSE;
    default:
        return FALSE;
    }
}
