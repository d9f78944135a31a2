#include "model/ColorShade.h"

namespace {

int Average(Color color) {
    return static_cast<int>((RedOf(color) + GreenOf(color) + BlueOf(color)) / 3);
}

} // namespace

Color Lighter(Color color, int amount) {
    const int avg = Average(color);
    // At full brightness there is no room to move (the fraction below would be 0 / 0); an amount
    // of nothing or less changes nothing.
    if (avg >= 255 || amount <= 0)
        return color;
    if (avg + amount > 255)
        amount = 255 - avg;
    const double f = static_cast<double>(amount) / (255 - avg);
    auto shade = [f](uint32_t c) {
        const uint32_t value = c + static_cast<uint32_t>(f * (255 - c));
        return value > 255 ? 255u : value;
    };
    return MakeColor(shade(RedOf(color)), shade(GreenOf(color)), shade(BlueOf(color)));
}

Color Darker(Color color, int amount) {
    if (amount <= 0)
        return color;
    const int avg = Average(color);
    // Black has the average 0 and stays black.
    const double f = avg >= amount ? static_cast<double>(amount) / avg : 1.0;
    auto shade = [f](uint32_t c) { return c - static_cast<uint32_t>(c * f); };
    return MakeColor(shade(RedOf(color)), shade(GreenOf(color)), shade(BlueOf(color)));
}
