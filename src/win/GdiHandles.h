#pragma once
// Move-only owners of GDI handles and a scoped selection that puts the previous object back.
// Declare an owner before the selection that uses it, so it is deselected before it is deleted.
#include "win/UniqueHandle.h"

#include <windows.h>

template <typename Object> struct GdiObjectTraits {
    using Handle = Object;
    static Handle Empty() { return nullptr; }
    static bool Close(Handle object) { return DeleteObject(object) != 0; }
};

template <typename Object> using UniqueGdi = UniqueHandle<GdiObjectTraits<Object>>;

using UniqueBrush = UniqueGdi<HBRUSH>;
using UniquePen = UniqueGdi<HPEN>;
using UniqueFont = UniqueGdi<HFONT>;
using UniqueBitmap = UniqueGdi<HBITMAP>;

// A 32-bit DIB section whose rows run from the top (blue, green, red and a fourth byte per
// pixel, all zero at first); bits receives its pixels. Empty when it cannot be made.
inline UniqueBitmap CreateTopDownDib(HDC dc, int width, int height, void** bits = nullptr) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (bits)
        *bits = bitmap ? pixels : nullptr;
    return bitmap;
}

struct IconTraits {
    using Handle = HICON;
    static Handle Empty() { return nullptr; }
    static bool Close(Handle icon) { return DestroyIcon(icon) != 0; }
};

using UniqueIcon = UniqueHandle<IconTraits>;

class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~ScopedSelect() { SelectObject(dc_, previous_); }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Saves the drawing state of a DC and restores it at the end of the scope.
class ScopedDCState {
public:
    explicit ScopedDCState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~ScopedDCState() { RestoreDC(dc_, saved_); }
    ScopedDCState(const ScopedDCState&) = delete;
    ScopedDCState& operator=(const ScopedDCState&) = delete;

private:
    HDC dc_;
    int saved_;
};

// A memory DC compatible with another DC (or the screen for null), deleted with its owner.
class MemoryDC {
public:
    explicit MemoryDC(HDC like) : dc_(CreateCompatibleDC(like)) {}
    ~MemoryDC() {
        if (dc_)
            DeleteDC(dc_);
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    HDC Get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HDC dc_;
};

// The DC of a window's client area (the screen's for null), released with its owner.
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDC() {
        if (dc_)
            ReleaseDC(window_, dc_);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC Get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HWND window_;
    HDC dc_;
};

// The painting of a window's invalid area between BeginPaint and EndPaint, with the window's
// client rectangle.
class PaintDC {
public:
    explicit PaintDC(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {
        GetClientRect(window, &client_);
    }
    ~PaintDC() { EndPaint(window_, &paint_); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC Get() const { return dc_; }
    const RECT& Client() const { return client_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
    RECT client_{};
};

// An off-screen buffer of a given size, compatible with a target DC; Present copies it there.
class OffscreenBuffer {
public:
    OffscreenBuffer(HDC target, int width, int height)
        : target_(target), width_(width), height_(height), dc_(target),
          bitmap_(CreateCompatibleBitmap(target, width, height)),
          select_(dc_.Get(), bitmap_.Get()) {}
    OffscreenBuffer(const OffscreenBuffer&) = delete;
    OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;

    HDC Dc() const { return dc_.Get(); }
    void Present() const { BitBlt(target_, 0, 0, width_, height_, dc_.Get(), 0, 0, SRCCOPY); }

private:
    HDC target_;
    int width_, height_;
    MemoryDC dc_; // declared before the bitmap and the selection: deleted after both
    UniqueBitmap bitmap_;
    ScopedSelect select_;
};
