#pragma once
// A thin, non-owning handle of a window: a control of a dialog or a child window. Copying it
// copies the handle; it never destroys the window. A null handle answers every call as a window
// without text would, so a control a template lacks reads as empty.
#include <windows.h>

#include <string>

class CWindow {
public:
    CWindow() = default;
    explicit CWindow(HWND window) : window_(window) {}

    HWND Handle() const { return window_; }
    explicit operator bool() const { return window_ != nullptr; }
    void Attach(HWND window) { window_ = window; }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(window_, message, wParam, lParam);
    }

    std::wstring Text() const;
    void SetText(const std::wstring& text) const { SetWindowTextW(window_, text.c_str()); }
    void Enable(bool enable) const { EnableWindow(window_, enable ? TRUE : FALSE); }
    bool IsEnabled() const { return IsWindowEnabled(window_) != FALSE; }
    // command: SW_SHOW, SW_SHOWNA, SW_HIDE...
    void Show(int command = SW_SHOW) const { ShowWindow(window_, command); }
    void Hide() const { ShowWindow(window_, SW_HIDE); }
    bool IsVisible() const { return IsWindowVisible(window_) != FALSE; }
    void Focus() const { SetFocus(window_); }
    HFONT Font() const { return reinterpret_cast<HFONT>(Send(WM_GETFONT)); }
    void SetFont(HFONT font, bool redraw = false) const {
        Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw ? TRUE : FALSE);
    }
    // Redrawing off while many items change, on again after them.
    void SetRedraw(bool redraw) const { Send(WM_SETREDRAW, redraw ? TRUE : FALSE); }
    void Invalidate() const { InvalidateRect(window_, nullptr, TRUE); }
    // Position and size in the parent's client coordinates.
    void Move(const RECT& rect) const {
        MoveWindow(window_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   TRUE);
    }
    RECT ClientRect() const;
    // The window's rectangle on the screen.
    RECT ScreenRect() const;

private:
    HWND window_ = nullptr;
};
