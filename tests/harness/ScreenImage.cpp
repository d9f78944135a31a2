#include "ScreenImage.h"

#include <algorithm>
#include <cstdio>

namespace screen {

Image CaptureClient(HWND window) {
    Image image;
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    image.width = client.right;
    image.height = client.bottom;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, image.width, -image.height, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, image.width, image.height, screen, origin.x, origin.y, SRCCOPY);
        GdiFlush();
        const auto* words = static_cast<const uint32_t*>(bits);
        for (size_t i = 0; i < static_cast<size_t>(image.width) * image.height; ++i)
            image.pixels.push_back(words[i] & 0xFFFFFF);
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

void ExcludeSoundWindows(HWND window, const Image& reference, Image& shot) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[64] = L"";
        GetClassNameW(child, name, 64);
        if (!IsWindowVisible(child) || _wcsicmp(name, L"MCIWndClass") != 0)
            continue;
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&r), 2);
        for (int y = std::max(0L, r.top); y < std::min<LONG>(shot.height, r.bottom); ++y)
            for (int x = std::max(0L, r.left); x < std::min<LONG>(shot.width, r.right); ++x)
                if (x < reference.width && y < reference.height)
                    shot.pixels[static_cast<size_t>(y) * shot.width + x] = reference.At(x, y);
    }
}

std::string Difference(const Image& expected, const Image& actual, const char* expectedName,
                       const char* actualName) {
    if (expected.width != actual.width || expected.height != actual.height)
        return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
               " instead of " + std::to_string(expected.width) + "x" +
               std::to_string(expected.height);
    int count = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if (expected.At(x, y) != actual.At(x, y) && count++ == 0)
                firstX = x, firstY = y;
    if (count == 0)
        return "";
    char text[160];
    snprintf(text, sizeof text, "%d pixels differ, first at (%d,%d): %06X %s, %06X %s", count,
             firstX, firstY, static_cast<unsigned>(expected.At(firstX, firstY)), expectedName,
             static_cast<unsigned>(actual.At(firstX, firstY)), actualName);
    return text;
}

} // namespace screen
