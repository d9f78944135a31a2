/*
 * Gives tests a bitmap in memory that GDI draws into through Dc() and that At() reads back as
 * colours. The constructor creates the DC, selects the bitmap and fills it with the background;
 * after the drawing, BoundsOfAllBut and ExpectPixels walk the whole area through At(). ToPixel and
 * At() convert between Color and the stored pixel and must agree on its layout.
 */
#pragma once
// A memory DC drawing into a top-down 32-bit DIB section, for checking what was drawn pixel by
// pixel.
#include "base/Geometry.h"
#include "win/GdiHandles.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

inline std::string Rgb(Color c) {
    return "(" + std::to_string(RedOf(c)) + "," + std::to_string(GreenOf(c)) + "," +
           std::to_string(BlueOf(c)) + ")";
}

class Canvas {
public:
    Canvas(int width, int height, Color background)
        : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
        void* bits = nullptr;
        bitmap_ = CreateTopDownDib(dc_, width, height, &bits);
        bits_ = static_cast<uint32_t*>(bits);
        previous_ = SelectObject(dc_, bitmap_.Get());
        Fill(background);
    }
    ~Canvas() {
        // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
        // before bitmap_ is destroyed after this body.
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool Ok() const { return dc_ && bits_; }
    HDC Dc() const { return dc_; }
    void Fill(Color color) {
        for (int i = 0; i < width_ * height_; ++i)
            bits_[i] = ToPixel(color);
    }
    Color At(int x, int y) const {
        // GDI may hold drawing calls back in a batch; without the flush the memory could still
        // show the state before them.
        GdiFlush();
        // Rows run from the top and 32-bit pixels need no padding, so with a width of 10 the pixel
        // (3,2) is at index 23. The coordinates are not checked.
        const uint32_t p = bits_[y * width_ + x];
        return MakeColor((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // The bounding box of every pixel that differs from the colour; empty when there is none.
    Rect BoundsOfAllBut(Color color) const {
        // Starts inside out so that the first differing pixel sets all four edges. A lone one at
        // (3,4) gives {3,4,4,5}: right and bottom lie one past it.
        Rect box{width_, height_, 0, 0};
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (At(x, y) != color) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box.IsEmpty() ? Rect{} : box;
    }
    // Compares every pixel with the expected colour; reports the first few that differ.
    void ExpectPixels(const std::function<Color(int, int)>& expected) const {
        // Counts every differing pixel, though only the first five are printed; the total is
        // reported at the end.
        int misses = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (At(x, y) != expected(x, y) && ++misses <= 5)
                    ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << Rgb(At(x, y))
                                  << ", expected " << Rgb(expected(x, y));
        EXPECT_EQ(misses, 0);
    }

private:
    // Red sits in bits 16 to 23 and blue in the lowest byte, the reverse of a COLORREF: pure red
    // becomes 0x00FF0000.
    static uint32_t ToPixel(Color c) { return (RedOf(c) << 16) | (GreenOf(c) << 8) | BlueOf(c); }

    int width_, height_;
    HDC dc_;
    UniqueBitmap bitmap_;
    uint32_t* bits_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};
