#include "ui/CMIRO_Draw.h"

#include "win/GdiHandles.h"

#include <cstdint>

namespace {

const Color kSharedColors[CMIRO_Draw::kSharedColorCount] = {
    MakeColor(255, 255, 255), MakeColor(0, 0, 0), MakeColor(64, 64, 64), MakeColor(128, 128, 128),
    MakeColor(192, 192, 192)};

// Owned for the life of the program; the function-local static deletes them at exit.
struct SharedTools {
    UniquePen pens[CMIRO_Draw::kSharedColorCount];
    UniqueBrush brushes[CMIRO_Draw::kSharedColorCount];

    SharedTools() {
        for (int i = 0; i < CMIRO_Draw::kSharedColorCount; ++i) {
            pens[i].Reset(CreatePen(PS_SOLID, 1, kSharedColors[i]));
            brushes[i].Reset(CreateSolidBrush(kSharedColors[i]));
        }
    }
};

SharedTools& Tools() {
    static SharedTools tools;
    return tools;
}

bool IsShared(CMIRO_Draw::SharedColor color) {
    return color >= 0 && color < CMIRO_Draw::kSharedColorCount;
}

// Keeps the context's pen and current position as they were.
class ScopedLinePen {
public:
    ScopedLinePen(HDC dc, HPEN pen) : dc_(dc), select_(dc, pen) {
        GetCurrentPositionEx(dc, &position_);
    }
    ~ScopedLinePen() { MoveToEx(dc_, position_.x, position_.y, nullptr); }
    ScopedLinePen(const ScopedLinePen&) = delete;
    ScopedLinePen& operator=(const ScopedLinePen&) = delete;

private:
    HDC dc_;
    ScopedSelect select_;
    POINT position_{};
};

} // namespace

HPEN CMIRO_Draw::Pen(SharedColor color) {
    return IsShared(color) ? Tools().pens[color].Get() : nullptr;
}

HBRUSH CMIRO_Draw::Brush(SharedColor color) {
    return IsShared(color) ? Tools().brushes[color].Get() : nullptr;
}

Color CMIRO_Draw::ColorOf(SharedColor color) {
    return IsShared(color) ? kSharedColors[color] : 0;
}

void CMIRO_Draw::Edge(Rect& rect, HDC dc, HPEN topLeft, HPEN bottomRight) {
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    {
        // Left column upward, then the top row; the top-right corner belongs to the right edge.
        ScopedLinePen pen(dc, topLeft);
        MoveToEx(dc, rect.left, bottom, nullptr);
        LineTo(dc, rect.left, rect.top);
        LineTo(dc, right, rect.top);
    }
    {
        // Right column downward, then the bottom row including the bottom-left corner.
        ScopedLinePen pen(dc, bottomRight);
        MoveToEx(dc, right, rect.top, nullptr);
        LineTo(dc, right, bottom);
        LineTo(dc, rect.left - 1, bottom);
    }
    rect.left += 1;
    rect.top += 1;
    rect.right -= 1;
    rect.bottom -= 1;
}

void CMIRO_Draw::Frame3D(HDC dc, Rect& rect, bool pressed) {
    if (!pressed) {
        Rect inner{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
        Edge(inner, dc, Pen(kWhite), Pen(kBlack));
        {
            ScopedLinePen pen(dc, Pen(kDarkGrey));
            MoveToEx(dc, rect.left + 4, rect.bottom - 1, nullptr);
            LineTo(dc, rect.right - 1, rect.bottom - 1);
            LineTo(dc, rect.right - 1, rect.top + 3);
        }
        rect = inner;
        return;
    }
    Edge(rect, dc, Pen(kBlack), Pen(kWhite));
    {
        ScopedLinePen pen(dc, Pen(kGrey));
        // Inside the black edge: the left column from the bottom row up, then the top row.
        MoveToEx(dc, rect.left, rect.bottom - 1, nullptr);
        LineTo(dc, rect.left, rect.top);
        LineTo(dc, rect.right, rect.top);
    }
    rect.left += 1;
    rect.top += 1;
}

void CMIRO_Draw::VerticalGradient(Color top, const Rect& rect, HDC dc, Color bottom) {
    const int height = rect.bottom - rect.top;
    if (height <= 0 || rect.right <= rect.left)
        return;
    const double steps[3] = {(static_cast<double>(RedOf(top)) - RedOf(bottom)) / height,
                             (static_cast<double>(GreenOf(top)) - GreenOf(bottom)) / height,
                             (static_cast<double>(BlueOf(top)) - BlueOf(bottom)) / height};
    double running[3] = {static_cast<double>(RedOf(top)), static_cast<double>(GreenOf(top)),
                         static_cast<double>(BlueOf(top))};
    Color color = top;
    // An opaque text-out of nothing fills a rectangle in the background colour without making a
    // pen or brush per row.
    const COLORREF oldBackground = GetBkColor(dc);
    for (int y = rect.top; y < rect.bottom; ++y) {
        SetBkColor(dc, color);
        const RECT row{rect.left, y, rect.right, y + 1};
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &row, nullptr, 0, nullptr);
        for (int i = 0; i < 3; ++i)
            running[i] -= steps[i];
        color = MakeColor(static_cast<uint32_t>(static_cast<int>(running[0])),
                          static_cast<uint32_t>(static_cast<int>(running[1])),
                          static_cast<uint32_t>(static_cast<int>(running[2])));
    }
    SetBkColor(dc, oldBackground);
}

bool CMIRO_Draw::TranslucentFill(Color color, int left, int top, int right, int bottom, HDC dc,
                                 BYTE opacity) {
    const int64_t width = static_cast<int64_t>(right) - left;
    const int64_t height = static_cast<int64_t>(bottom) - top;
    if (width <= 0 || height <= 0)
        return true;
    // Beyond this a pixel block is not worth trying (and its byte size would not fit an int).
    if (width * height > (INT32_MAX / 4))
        return false;

    void* bits = nullptr;
    UniqueBitmap block =
        CreateTopDownDib(dc, static_cast<int>(width), static_cast<int>(height), &bits);
    if (!block || bits == nullptr)
        return false;
    // Pixels are blue, green, red, then an alpha byte of 0: the blend uses the constant only.
    const uint32_t pixel = (RedOf(color) << 16) | (GreenOf(color) << 8) | BlueOf(color);
    uint32_t* out = static_cast<uint32_t*>(bits);
    for (int64_t i = 0, n = width * height; i < n; ++i)
        out[i] = pixel;

    const MemoryDC memory(dc);
    if (memory.Get() == nullptr)
        return false;
    const ScopedSelect select(memory.Get(), block.Get());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, opacity, 0};
    return GdiAlphaBlend(dc, left, top, static_cast<int>(width), static_cast<int>(height),
                         memory.Get(), 0, 0, static_cast<int>(width), static_cast<int>(height),
                         blend) != FALSE;
}
