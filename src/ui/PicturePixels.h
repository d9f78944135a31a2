#pragma once
// A decoded picture as plain pixels, with what CPicture reports about it. A GDI bitmap belongs to
// the process, not to a thread or a COM apartment, so the thread that decodes a picture can hand
// this to the thread that draws it; an OLE picture object could not cross without marshalling.
#include "win/GdiHandles.h"

#include <cstdint>
#include <string>

struct PicturePixels {
    UniqueBitmap bitmap; // 32-bit top-down DIB section at the decoded picture's own pixel size
    int32_t bitmapWidth = 0;
    int32_t bitmapHeight = 0;
    bool alpha = false; // premultiplied alpha, blended over what is there; else copied
    // A bitmap with a transparent colour: white where the background shows (the bitmap is black
    // there), black where the picture covers it; none for an opaque picture.
    UniqueBitmap mask;
    // The picture as it was loaded: its size in 0.01 mm and in screen pixels, its bytes, its file.
    int32_t himetricWidth = 0;
    int32_t himetricHeight = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t dataSize = 0;
    std::wstring fileName;
};
