#pragma once
// The placement grid of a page: keeps objects inside the page rectangle by pushing them left and
// up until they fit. Snapping belongs to editing tools and stays off in the menu.
#include "base/Geometry.h"

#include <algorithm>

struct CGrid {
    bool snap = false;
    int step = 10;
    Rect bounds;

    Rect Place(const Rect& position) const {
        if (bounds.IsEmpty())
            return position;
        const int32_t w = position.Width(), h = position.Height();
        int32_t x = std::max(position.left, bounds.left);
        int32_t y = std::max(position.top, bounds.top);
        if (x > bounds.right - bounds.left - w)
            x = bounds.right - bounds.left - w;
        if (y > bounds.bottom - bounds.top - h)
            y = bounds.bottom - bounds.top - h;
        return {x, y, x + w, y + h};
    }
};
