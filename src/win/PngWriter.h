#pragma once
// PNG files of drawn pixels: the page previews and the test driver's screenshots.
#include <cstdint>
#include <string>

// Writes 32-bit BGRX pixels, top row first, as an RGB PNG (stored, not compressed).
bool WritePng(const std::wstring& path, const uint8_t* bgrx, int width, int height);
