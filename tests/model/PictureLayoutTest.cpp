// Picture sizes on screens of other resolutions and where fitted pictures land.
#include "model/PictureLayout.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    int32_t himetric, pixelsPerInch, pixels;
};

TEST(PictureLayoutTest, HimetricToPixelsRoundsToNearest) {
    const SizeCase cases[] = {
        {12700, 96, 480},                       // 5 inches
        {12700, 120, 600},                      // the same picture on a 120-ppi screen
        {12700, 144, 720},     {2646, 96, 100}, // 100.0126 px
        {2659, 96, 100},                        // 100.49 px rounds down
        {2660, 96, 101},                        // 100.53 px rounds up
        {1270, 1, 1},                           // exactly one half rounds up
        {-1270, 1, -1},                         // and away from zero below it
        {26, 96, 1},                            // below a pixel still rounds
        {13, 96, 0},           {0, 96, 0},      {12700, 0, 0}, // no resolution
        {2000000000, 4800, 0}, // does not fit: nothing rather than a wrapped size
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pixels, HimetricToPixels(c.himetric, c.pixelsPerInch))
            << c.himetric << " at " << c.pixelsPerInch;
}

TEST(PictureLayoutTest, PixelsGoBackToTheSameHimetric) {
    EXPECT_EQ(12700, PixelsToHimetric(480, 96));
    EXPECT_EQ(12700, PixelsToHimetric(600, 120));
    for (int32_t pixels : {1, 7, 99, 640, 1023, 4096})
        for (int32_t ppi : {96, 120, 144, 192})
            EXPECT_EQ(pixels, HimetricToPixels(PixelsToHimetric(pixels, ppi), ppi))
                << pixels << " at " << ppi;
}

struct FitCase {
    Rect area;
    int32_t width, height;
    Rect drawn;
};

TEST(PictureLayoutTest, FitPictureRect) {
    const FitCase cases[] = {
        // Smaller in both directions: own size, centred.
        {{0, 0, 400, 400}, 100, 50, {150, 175, 250, 225}},
        {{10, 20, 410, 420}, 100, 50, {160, 195, 260, 245}},
        {{0, 0, 400, 400}, 101, 51, {149, 174, 250, 225}}, // odd halves cut toward zero
        // Wider than tall: full width, centred vertically.
        {{0, 0, 400, 400}, 600, 300, {0, 100, 400, 300}},
        // Taller than wide: full height, centred horizontally.
        {{0, 0, 400, 400}, 300, 600, {100, 0, 300, 400}},
        // Exactly as wide as the area goes through scaling (and keeps its size here).
        {{0, 0, 400, 400}, 400, 100, {0, 150, 400, 250}},
        // As tall as the area but narrower: full height.
        {{0, 0, 400, 400}, 100, 400, {150, 0, 250, 400}},
        // Same proportions as the area: full area.
        {{0, 0, 400, 200}, 800, 400, {0, 0, 400, 200}},
        // A small picture that is only too wide is scaled down, never up.
        {{0, 0, 100, 100}, 300, 10, {0, 48, 100, 51}},
        // Scaled sizes are cut toward zero: 400 / (700 / 300) = 171.43.
        {{0, 0, 400, 400}, 700, 300, {0, 114, 400, 285}},
        // Empty picture or area: nothing.
        {{0, 0, 400, 400}, 0, 50, {}},
        {{0, 0, 400, 400}, 100, -1, {}},
        {{0, 0, 0, 400}, 100, 50, {}},
        {{10, 10, 5, 400}, 100, 50, {}},
    };
    for (const auto& c : cases) {
        const Rect r = FitPictureRect(c.area, c.width, c.height);
        EXPECT_EQ(c.drawn, r) << c.width << "x" << c.height << " in " << c.area.Width() << "x"
                              << c.area.Height() << " gives " << r.left << "," << r.top << ","
                              << r.right << "," << r.bottom;
    }
}

TEST(PictureLayoutTest, WholePictureSourceStartsAtTheBottomEdge) {
    const HimetricSource s = WholePictureSource(2646, 1323);
    EXPECT_EQ(0, s.x);
    EXPECT_EQ(1323, s.y);
    EXPECT_EQ(2646, s.width);
    EXPECT_EQ(-1323, s.height);
}

} // namespace
