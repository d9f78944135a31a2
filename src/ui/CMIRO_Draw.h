#pragma once
// Drawing primitives that buttons and group boxes share: edges, 3D frames, vertical gradients and
// translucent fills, plus a few shared pens and brushes. Rectangles are client pixels with right
// and bottom exclusive; colours are COLORREF values (red in the low byte). The colour shades
// (Lighter, Darker) live in core/ColorShade.h.
#include "base/Geometry.h"

#include <windows.h>

class CMIRO_Draw {
public:
    // The shared pens (width 1) and solid brushes, one per colour; made on first use and kept
    // until the program ends.
    enum SharedColor { kWhite = 0, kBlack, kDarkGrey, kGrey, kLightGrey, kSharedColorCount };
    static HPEN Pen(SharedColor color);
    static HBRUSH Brush(SharedColor color);
    static Color ColorOf(SharedColor color);

    // Top and left edges with the first pen, bottom and right with the second, on the outermost
    // pixels of rect; then rect shrinks by 1 on every side, so repeated calls give nested rings.
    static void Edge(Rect& rect, HDC dc, HPEN topLeft, HPEN bottomRight);
    // A raised (white/black with a dark-grey shadow) or pressed (black/white with a grey inner
    // line) frame; rect becomes the area inside it.
    static void Frame3D(HDC dc, Rect& rect, bool pressed);
    // Fills rect row by row from the top colour toward the bottom colour; the first row is the
    // top colour exactly, the last one step short of the bottom colour.
    static void VerticalGradient(Color top, const Rect& rect, HDC dc, Color bottom);
    // Blends the colour over what rect already shows with a constant opacity (255 opaque,
    // 0 invisible). False when nothing could be blended (an empty rect is no failure).
    static bool TranslucentFill(Color color, int left, int top, int right, int bottom, HDC dc,
                                BYTE opacity);
};
