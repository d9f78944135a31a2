#pragma once
// A plain hidden window for page objects to bind to.
#include <windows.h>

class ParentWindow {
public:
    explicit ParentWindow(int width = 640, int height = 480)
        : hwnd_(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                nullptr, nullptr)) {}
    ~ParentWindow() { DestroyWindow(hwnd_); }
    ParentWindow(const ParentWindow&) = delete;
    ParentWindow& operator=(const ParentWindow&) = delete;
    HWND Get() const { return hwnd_; }

private:
    HWND hwnd_;
};
