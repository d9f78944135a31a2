#pragma once
// Window icons from an icon file: the screen's colour depth chooses one big (32 pixels wide) and
// one small (16 pixels wide) image, and each becomes an icon of its own size.
#include "model/IconFile.h"
#include "win/GdiHandles.h"

#include <string>

// Bits per pixel of the screen as the window's drawing context reports them (the screen's own
// context for no window); 4 when no context can be had.
int ScreenColorDepth(HWND window);

// An icon from one image of the record at the image's width and height; empty when the index is
// out of range, the image is unusable or Windows refuses it.
UniqueIcon MakeIcon(const IconRecord& record, int index);

struct IconPair {
    UniqueIcon bigIcon;
    UniqueIcon smallIcon;
};

// Reads the icon file and makes both icons for the screen depth. False (both icons empty) when
// the file cannot be read; an image that cannot be made leaves only its icon empty.
bool LoadIconPair(const std::wstring& path, int screenDepth, IconPair& icons);
