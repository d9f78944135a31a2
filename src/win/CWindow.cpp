#include "win/CWindow.h"

std::wstring CWindow::Text() const {
    const int length = GetWindowTextLengthW(window_);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window_, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

RECT CWindow::ClientRect() const {
    RECT rect{};
    GetClientRect(window_, &rect);
    return rect;
}

RECT CWindow::ScreenRect() const {
    RECT rect{};
    GetWindowRect(window_, &rect);
    return rect;
}
