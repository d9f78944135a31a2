#pragma once
// Decoding through the Windows imaging codecs, for picture formats the OLE loader refuses (PNG on
// Windows). The result is a 32-bit top-down DIB section with premultiplied alpha, ready for
// GdiAlphaBlend.
#include "win/GdiHandles.h"

#include <cstddef>
#include <cstdint>

struct WicBitmap {
    UniqueBitmap bitmap;
    int32_t width = 0;
    int32_t height = 0;
};

// The first frame of the picture in data; false (and bitmap empty) when no codec takes it.
// Needs a COM apartment on the calling thread.
bool DecodeWithWic(const uint8_t* data, size_t size, WicBitmap& result);

// Loads the imaging codecs into the process ahead of the first picture. Needs a COM apartment on
// the calling thread.
void ReadyImagingCodecs();

// Draws the bitmap stretched into the rectangle, blending by its alpha.
bool DrawWicBitmap(HDC dc, const WicBitmap& picture, const RECT& rect);
