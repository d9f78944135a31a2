#pragma once
#include "core/Geometry.h"

struct Point {
    int32_t x = 0, y = 0;
};

// Where the menu window goes: half the free width and height of the work area, measured from the
// screen's origin (not offset by the work area's left or top), cut toward zero.
inline Point MenuWindowOrigin(const Rect& workArea, int32_t windowWidth, int32_t windowHeight) {
    return {(workArea.right - workArea.left - windowWidth) / 2,
            (workArea.bottom - workArea.top - windowHeight) / 2};
}
