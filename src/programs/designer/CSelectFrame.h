#pragma once
// The frame around a selected object and its eight grips, in canvas (client) coordinates: the
// grips sit on the corners and the middles of the object's edges, centred on them.
#include "edit/PageEditor.h"

#include <windows.h>

class CSelectFrame {
public:
    static constexpr int kGripSize = 7;

    static RECT GripRect(const RECT& frame, Grip grip);
    // The grip under the point; false when there is none.
    static bool GripAt(const RECT& frame, POINT point, Grip& grip);
    // A locked object gets a grey frame without grips: it cannot be moved or sized.
    static void Draw(HDC dc, const RECT& frame, bool locked);
    static HCURSOR CursorOf(Grip grip);
};
