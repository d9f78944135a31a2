#include "model/Layout.h"

#include <gtest/gtest.h>

TEST(Layout, MenuWindowOriginIgnoresTheWorkAreasOffset) {
    // Taskbar at the left: 100 pixels wide on a 1280 x 1024 screen.
    const Point origin = MenuWindowOrigin({100, 0, 1280, 1024}, 800, 600);
    EXPECT_EQ(origin.x, 190);
    EXPECT_EQ(origin.y, 212);
}

TEST(Layout, SplashSeconds) {
    struct Case {
        bool autoClose;
        int duration, seconds;
    };
    for (const Case& c : {Case{true, 10, 5}, Case{true, 1, 2}, Case{true, -3, 5}, Case{true, 3, 3},
                          Case{true, 0, 2}, Case{false, 8, 8}, Case{false, 1, 1}})
        EXPECT_EQ(SplashSeconds(c.autoClose, c.duration), c.seconds)
            << c.autoClose << " " << c.duration;
}
