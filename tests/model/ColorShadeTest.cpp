#include "model/ColorShade.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Rgb(Color c) {
    return "(" + std::to_string(RedOf(c)) + "," + std::to_string(GreenOf(c)) + "," +
           std::to_string(BlueOf(c)) + ")";
}

} // namespace

TEST(ColorShade, LighterAndDarkerMoveEveryComponentByTheSameFraction) {
    struct Case {
        Color color;
        int amount;
        Color lighter;
        Color darker;
    } cases[] = {
        {MakeColor(0, 0, 128), 32, MakeColor(38, 38, 147), MakeColor(0, 0, 31)},
        {MakeColor(0, 0, 128), 24, MakeColor(28, 28, 142), MakeColor(0, 0, 55)},
        {MakeColor(200, 100, 50), 24, MakeColor(209, 126, 85), MakeColor(159, 80, 40)},
        {MakeColor(255, 128, 0), 32, MakeColor(255, 159, 63), MakeColor(191, 96, 0)},
        // White stays white; an amount past white is cut to what is left up to it.
        {MakeColor(255, 255, 255), 32, MakeColor(255, 255, 255), MakeColor(223, 223, 223)},
        {MakeColor(250, 250, 250), 32, MakeColor(255, 255, 255), MakeColor(218, 218, 218)},
        // An average below the amount gives black.
        {MakeColor(10, 20, 30), 32, MakeColor(43, 52, 60), MakeColor(0, 0, 0)},
        {MakeColor(0, 0, 0), 32, MakeColor(32, 32, 32), MakeColor(0, 0, 0)},
        // Nothing to add or take.
        {MakeColor(0, 0, 0), 0, MakeColor(0, 0, 0), MakeColor(0, 0, 0)},
        {MakeColor(255, 255, 255), 0, MakeColor(255, 255, 255), MakeColor(255, 255, 255)},
        {MakeColor(1, 2, 3), -5, MakeColor(1, 2, 3), MakeColor(1, 2, 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rgb(Lighter(c.color, c.amount)), Rgb(c.lighter))
            << "Lighter" << Rgb(c.color) << " by " << c.amount;
        EXPECT_EQ(Rgb(Darker(c.color, c.amount)), Rgb(c.darker))
            << "Darker" << Rgb(c.color) << " by " << c.amount;
    }
}
