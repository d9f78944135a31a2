#pragma once
// Pictures of windows as the screen shows them, and how two of them differ.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace screen {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // 0x00RRGGBB as the screen's DIB gives it, top row first
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The window's client area as the screen shows it, in one copy.
Image CaptureClient(HWND window);

// The background music's player is a visible child window of the menu (a thin strip at the top
// left under Wine); it is no part of the page, so where it lies the shot takes the reference's
// pixels.
void ExcludeSoundWindows(HWND window, const Image& reference, Image& shot);

// Empty when both are equal; else the size, or how many pixels differ and the first of them,
// naming the two sides (e.g. "menu", "designer").
std::string Difference(const Image& expected, const Image& actual, const char* expectedName,
                       const char* actualName);

} // namespace screen
