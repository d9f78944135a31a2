#include "programs/designer/CSelectFrame.h"

#include "win/GdiHandles.h"

namespace {

// Where a grip sits along each edge (0 the left or top, 1 the middle, 2 the right or bottom) and
// the pointer over it; in the order they are hit.
struct GripSpot {
    Grip grip;
    int across;
    int down;
    const wchar_t* cursor;
};
const GripSpot kGrips[] = {
    {Grip::kTopLeft, 0, 0, IDC_SIZENWSE},     {Grip::kTop, 1, 0, IDC_SIZENS},
    {Grip::kTopRight, 2, 0, IDC_SIZENESW},    {Grip::kRight, 2, 1, IDC_SIZEWE},
    {Grip::kBottomRight, 2, 2, IDC_SIZENWSE}, {Grip::kBottom, 1, 2, IDC_SIZENS},
    {Grip::kBottomLeft, 0, 2, IDC_SIZENESW},  {Grip::kLeft, 0, 1, IDC_SIZEWE}};

const GripSpot* SpotOf(Grip grip) {
    for (const GripSpot& spot : kGrips)
        if (spot.grip == grip)
            return &spot;
    return nullptr;
}

LONG Along(LONG low, LONG high, int at) {
    return at == 0 ? low : at == 2 ? high : low + (high - low) / 2;
}

POINT GripCentre(const RECT& r, Grip grip) {
    const GripSpot* spot = SpotOf(grip);
    if (!spot)
        return {r.left, r.top};
    return {Along(r.left, r.right, spot->across), Along(r.top, r.bottom, spot->down)};
}

} // namespace

RECT CSelectFrame::GripRect(const RECT& frame, Grip grip) {
    const POINT c = GripCentre(frame, grip);
    const int half = kGripSize / 2;
    return {c.x - half, c.y - half, c.x - half + kGripSize, c.y - half + kGripSize};
}

bool CSelectFrame::GripAt(const RECT& frame, POINT point, Grip& grip) {
    // The corners first: on a small object they overlap the middle grips.
    for (const GripSpot& candidate : kGrips) {
        const RECT r = GripRect(frame, candidate.grip);
        if (PtInRect(&r, point)) {
            grip = candidate.grip;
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
    for (const GripSpot& spot : kGrips) {
        const RECT r = GripRect(frame, spot.grip);
        FillRect(dc, &r, fill.Get());
        FrameRect(dc, &r, edge.Get());
    }
}

HCURSOR CSelectFrame::CursorOf(Grip grip) {
    const GripSpot* spot = SpotOf(grip);
    return LoadCursorW(nullptr, spot ? spot->cursor : IDC_ARROW);
}
