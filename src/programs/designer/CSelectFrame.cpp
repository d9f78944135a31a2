#include "programs/designer/CSelectFrame.h"

#include "win/GdiHandles.h"

namespace {

constexpr Grip kGrips[] = {Grip::kTopLeft,     Grip::kTop,    Grip::kTopRight,   Grip::kRight,
                           Grip::kBottomRight, Grip::kBottom, Grip::kBottomLeft, Grip::kLeft};

POINT GripCentre(const RECT& r, Grip grip) {
    const LONG midX = r.left + (r.right - r.left) / 2, midY = r.top + (r.bottom - r.top) / 2;
    switch (grip) {
    case Grip::kTopLeft:
        return {r.left, r.top};
    case Grip::kTop:
        return {midX, r.top};
    case Grip::kTopRight:
        return {r.right, r.top};
    case Grip::kRight:
        return {r.right, midY};
    case Grip::kBottomRight:
        return {r.right, r.bottom};
    case Grip::kBottom:
        return {midX, r.bottom};
    case Grip::kBottomLeft:
        return {r.left, r.bottom};
    case Grip::kLeft:
        return {r.left, midY};
    }
    return {r.left, r.top};
}

} // namespace

RECT CSelectFrame::GripRect(const RECT& frame, Grip grip) {
    const POINT c = GripCentre(frame, grip);
    const int half = kGripSize / 2;
    return {c.x - half, c.y - half, c.x - half + kGripSize, c.y - half + kGripSize};
}

bool CSelectFrame::GripAt(const RECT& frame, POINT point, Grip& grip) {
    // The corners first: on a small object they overlap the middle grips.
    for (const Grip candidate : kGrips) {
        const RECT r = GripRect(frame, candidate);
        if (PtInRect(&r, point)) {
            grip = candidate;
            return true;
        }
    }
    return false;
}

void CSelectFrame::Draw(HDC dc, const RECT& frame, bool locked) {
    const ScopedDCState state(dc);
    const UniquePen pen(CreatePen(PS_DOT, 1, locked ? RGB(128, 128, 128) : RGB(0, 0, 255)));
    const ScopedSelect selectPen(dc, pen.Get());
    const ScopedSelect selectBrush(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 255));
    Rectangle(dc, frame.left, frame.top, frame.right + 1, frame.bottom + 1);
    if (locked)
        return;
    const UniqueBrush fill(CreateSolidBrush(RGB(255, 255, 255)));
    const UniqueBrush edge(CreateSolidBrush(RGB(0, 0, 255)));
    for (const Grip grip : kGrips) {
        const RECT r = GripRect(frame, grip);
        FillRect(dc, &r, fill.Get());
        FrameRect(dc, &r, edge.Get());
    }
}

HCURSOR CSelectFrame::CursorOf(Grip grip) {
    switch (grip) {
    case Grip::kTopLeft:
    case Grip::kBottomRight:
        return LoadCursorW(nullptr, IDC_SIZENWSE);
    case Grip::kTopRight:
    case Grip::kBottomLeft:
        return LoadCursorW(nullptr, IDC_SIZENESW);
    case Grip::kTop:
    case Grip::kBottom:
        return LoadCursorW(nullptr, IDC_SIZENS);
    case Grip::kLeft:
    case Grip::kRight:
        return LoadCursorW(nullptr, IDC_SIZEWE);
    }
    return LoadCursorW(nullptr, IDC_ARROW);
}
