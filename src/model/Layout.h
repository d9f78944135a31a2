#pragma once
#include "base/Geometry.h"

struct Point {
    int32_t x = 0, y = 0;
};

// Where the menu window goes: half the free width and height of the work area, measured from the
// screen's origin (not offset by the work area's left or top), cut toward zero.
inline Point MenuWindowOrigin(const Rect& workArea, int32_t windowWidth, int32_t windowHeight) {
    return {(workArea.right - workArea.left - windowWidth) / 2,
            (workArea.bottom - workArea.top - windowHeight) / 2};
}

// How long the splash screen stays: with auto-close 2 to 5 seconds (anything above 5, and any
// negative value, is 5); without it the designer's value as it is.
inline int32_t SplashSeconds(bool autoClose, int32_t duration) {
    if (!autoClose)
        return duration;
    if (duration > 5 || duration < 0)
        return 5;
    return duration < 2 ? 2 : duration;
}
