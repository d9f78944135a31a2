#pragma once
// Arithmetic of pictures: sizes from the picture's size in 0.01 mm, the rectangle a picture is
// fitted into with its proportions kept, and the source rectangle for drawing it stretched.
#include "base/Geometry.h"

// Pixels per inch used when no screen can be asked, and for pictures of the program's resources.
constexpr int32_t kDefaultPixelsPerInch = 96;

// A length in 0.01 mm (2540 to the inch) as pixels at pixelsPerInch, multiplied before divided
// and rounded to the nearest integer (halves away from zero). 0 when pixelsPerInch is not above 0.
int32_t HimetricToPixels(int32_t himetric, int32_t pixelsPerInch);
// The other way round, for pictures that only know their pixel size; same rounding.
int32_t PixelsToHimetric(int32_t pixels, int32_t pixelsPerInch);

// Where a width x height picture is drawn inside area: at its own size and centred when it is
// smaller than the area in both directions, else scaled to the full width or height with its
// proportions kept and centred in the other direction. Empty when the picture or area is empty.
Rect FitPictureRect(const Rect& area, int32_t width, int32_t height);

// The part of a picture that a stretched drawing takes, in the picture's own 0.01 mm units.
// Such pictures count upward from their bottom edge, so the whole picture starts at its height and
// runs a negative height.
struct HimetricSource {
    int32_t x = 0, y = 0, width = 0, height = 0;
};
HimetricSource WholePictureSource(int32_t himetricWidth, int32_t himetricHeight);
