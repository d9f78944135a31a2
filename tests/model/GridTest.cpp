#include "model/CGrid.h"

#include <gtest/gtest.h>

TEST(Grid, PlacementPushesObjectsIntoThePage) {
    CGrid grid;
    grid.bounds = {0, 0, 640, 465};
    struct Case {
        Rect in, out;
    } cases[] = {
        {{700, 10, 800, 40}, {540, 10, 640, 40}},   // past the right edge
        {{-5, -7, 45, 13}, {0, 0, 50, 20}},         // above and left of the page
        {{10, 460, 110, 480}, {10, 445, 110, 465}}, // into the bottom strip
        {{0, 0, 700, 20}, {-60, 0, 640, 20}},       // wider than the page: ends left of 0
        {{20, 30, 120, 50}, {20, 30, 120, 50}},     // inside: unchanged
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid.Place(c.in), c.out) << c.in.left << "," << c.in.top;
    grid.bounds = {};
    EXPECT_EQ(grid.Place({700, 10, 800, 40}), (Rect{700, 10, 800, 40})) << "no bounds: as it is";
}
