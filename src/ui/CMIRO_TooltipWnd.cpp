#include "ui/CMIRO_TooltipWnd.h"

#include "base/Text.h"
#include "win/GdiHandles.h"

#include <algorithm>

namespace {

const wchar_t kClassName[] = L"MIRO_TooltipWnd";
const wchar_t kFontValue[] = L"(ARIAL,-11,0,0,0,400,0,0,0,1,0,0,0,0)";

bool RegisterTooltipClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(instance, kClassName, &existing))
        return true;
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof(cls);
    cls.lpfnWndProc = procedure;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.lpszClassName = kClassName;
    return RegisterClassExW(&cls) != 0;
}

// Where the window goes for a text of w x h pixels: below the anchor from its left edge, moved
// in at the right edge of the page, above the anchor at the bottom edge.
Rect Placement(const Rect& anchor, int w, int h, int parentWidth, int parentHeight) {
    Rect r;
    r.left = anchor.left;
    r.top = anchor.bottom;
    // The cap makes the box at most parentWidth - 2 wide, so it still fits after the move to the
    // left. In a parent 200 wide, a text of 100 at anchor 150 gives 150 to 256; then dx = 199 -
    // 256 = -57 and the box runs from 93 to 199.
    r.right = r.left + std::min(w, parentWidth - 8) + 6;
    r.bottom = r.top + h + 6;
    if (r.right > parentWidth) {
        const int dx = parentWidth - 1 - r.right;
        r.left += dx;
        r.right += dx;
        if (r.left < 1) {
            r.right += 1 - r.left;
            r.left = 1;
        }
    }
    if (r.bottom > parentHeight - 1) {
        // Anchor height plus text height puts the top at anchor.top - h. With the anchor from 180
        // to 200, h = 14 and a parent 210 high, the bottom at 220 is past 209, so dy = 34 and the
        // box runs from 166 to 186.
        const int dy = (anchor.bottom - anchor.top) + h;
        r.top -= dy;
        r.bottom -= dy;
    }
    return r;
}

} // namespace

CMIRO_TooltipWnd::CMIRO_TooltipWnd() {
    CMIRO_LogFont description;
    description.ParseValue(kFontValue);
    font_.SetLogFont(description);
}

CMIRO_TooltipWnd::~CMIRO_TooltipWnd() {
    Destroy();
}

bool CMIRO_TooltipWnd::Create(HWND parent, const RECT& parentClient) {
    Destroy();
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!parent || !RegisterTooltipClass(instance, &WindowProc))
        return false;
    parentWidth_ = parentClient.right - parentClient.left;
    parentHeight_ = parentClient.bottom - parentClient.top;
    // The size 20 x 100 is provisional: Place sets the real one before the window shows. The
    // create parameter travels as an untyped pointer, so the object is cast to the base type it is
    // to be read back as.
    HWND hwnd = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 20, 100,
                                parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kControlId)),
                                instance, static_cast<CWindowBase*>(this));
    return hwnd != nullptr; // WM_NCCREATE has bound the window to this object
}

void CMIRO_TooltipWnd::Show(const std::wstring& text, const Rect& anchor, int owner) {
    if (!hwnd_ || owner == owner_)
        return;
    if (IsWindowVisible(hwnd_))
        ShowWindow(hwnd_, SW_HIDE);
    // A hide timer left from the previous owner would end the new tooltip early. A show timer
    // still running needs no stop: SetTimer with the same window and id replaces it, so the full
    // wait starts again.
    StopTimer(hideTimer_);
    anchor_ = anchor;
    owner_ = owner;
    text_ = text;
    // ExtTextOutW draws a single line, so the line break marks become blanks.
    ReplaceAll(text_, L"<BR>", L" ");
    if (SetTimer(hwnd_, kShowTimer, kShowDelay, nullptr))
        showTimer_ = static_cast<int>(kShowTimer);
}

void CMIRO_TooltipWnd::Hide() {
    StopTimer(showTimer_);
    StopTimer(hideTimer_);
    if (hwnd_)
        ShowWindow(hwnd_, SW_HIDE);
    owner_ = 0;
}

void CMIRO_TooltipWnd::Destroy() {
    StopTimer(showTimer_);
    StopTimer(hideTimer_);
    owner_ = 0;
    if (hwnd_)
        DestroyWindow(hwnd_); // WM_NCDESTROY forgets the handle
    hwnd_ = nullptr;
}

// KillTimer does not take back a WM_TIMER already in the queue. The -1 set here, even without a
// window, makes OnTimer drop such a late tick.
void CMIRO_TooltipWnd::StopTimer(int& timer) {
    if (timer != -1 && hwnd_)
        KillTimer(hwnd_, static_cast<UINT_PTR>(timer));
    timer = -1;
}

void CMIRO_TooltipWnd::OnTimer(UINT_PTR id) {
    if (id == kShowTimer && showTimer_ != -1) {
        // A window timer repeats until it is killed, so it is stopped on its first tick.
        StopTimer(showTimer_);
        // Placed before it shows, so it never flashes at its old place.
        Place(true);
        ShowWindow(hwnd_, SW_SHOWNA);
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        if (SetTimer(hwnd_, kHideTimer, kHideDelay, nullptr))
            hideTimer_ = static_cast<int>(kHideTimer);
    } else if (id == kHideTimer && hideTimer_ != -1) {
        Hide();
    }
}

// Measures with the font that Paint draws with, or box and text would not match. Without a device
// context the size stays 0 x 0 and the box shrinks to 6 x 6.
void CMIRO_TooltipWnd::Place(bool raise) {
    SIZE size{};
    const WindowDC window(hwnd_);
    if (HDC dc = window.Get()) {
        const bool selected = font_.Select(dc);
        GetTextExtentPoint32W(dc, text_.c_str(), static_cast<int>(text_.size()), &size);
        if (selected)
            font_.Deselect(dc);
    }
    const Rect r = Placement(anchor_, size.cx, size.cy, parentWidth_, parentHeight_);
    SetWindowPos(hwnd_, HWND_TOP, r.left, r.top, r.Width(), r.Height(),
                 SWP_NOACTIVATE | (raise ? 0 : SWP_NOZORDER));
}

void CMIRO_TooltipWnd::Paint(HDC dc) {
    RECT client{};
    GetClientRect(hwnd_, &client);
    ScopedDCState state(dc);
    UniqueBrush background(CreateSolidBrush(bkColor_));
    FillRect(dc, &client, background.Get());
    FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const bool selected = font_.Select(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColor_);
    // A text wider than the page is cut inside the frame.
    RECT inside{1, 1, client.right - 1, client.bottom - 1};
    ExtTextOutW(dc, 2, 2, ETO_CLIPPED, &inside, text_.c_str(), static_cast<UINT>(text_.size()),
                nullptr);
    if (selected)
        font_.Deselect(dc);
}

LRESULT CMIRO_TooltipWnd::WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_PAINT: {
        // The window places itself while painting: the text may have changed since it was shown.
        Place(false);
        PAINTSTRUCT ps;
        if (HDC dc = BeginPaint(hwnd_, &ps)) {
            Paint(dc);
            EndPaint(hwnd_, &ps);
        }
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(hwnd_, &client);
        UniqueBrush background(CreateSolidBrush(bkColor_));
        FillRect(reinterpret_cast<HDC>(wParam), &client, background.Get());
        return 1;
    }
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    default:
        return DefWindowProcW(hwnd_, message, wParam, lParam);
    }
}

void CMIRO_TooltipWnd::OnFinalMessage() {
    // The window takes its timers with it, so the fields are just reset, without KillTimer.
    showTimer_ = hideTimer_ = -1;
    owner_ = 0;
}
