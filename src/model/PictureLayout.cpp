#include "model/PictureLayout.h"

namespace {

// a * b / c rounded to the nearest integer, halves away from zero; 0 when c is 0 or the result
// does not fit.
int32_t MultiplyDivide(int32_t a, int32_t b, int32_t c) {
    if (c == 0)
        return 0;
    int64_t product = static_cast<int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    if (product < 0)
        product = -product;
    const int64_t divisor = c < 0 ? -static_cast<int64_t>(c) : c;
    int64_t result = (product + divisor / 2) / divisor;
    if (result > INT32_MAX)
        return 0;
    return static_cast<int32_t>(negative ? -result : result);
}

} // namespace

int32_t HimetricToPixels(int32_t himetric, int32_t pixelsPerInch) {
    if (pixelsPerInch <= 0)
        return 0;
    return MultiplyDivide(himetric, pixelsPerInch, 2540);
}

int32_t PixelsToHimetric(int32_t pixels, int32_t pixelsPerInch) {
    if (pixelsPerInch <= 0)
        return 0;
    return MultiplyDivide(pixels, 2540, pixelsPerInch);
}

Rect FitPictureRect(const Rect& area, int32_t width, int32_t height) {
    const int32_t areaWidth = area.Width();
    const int32_t areaHeight = area.Height();
    if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0)
        return {};
    int32_t w = width;
    int32_t h = height;
    if (!(width < areaWidth && height < areaHeight)) {
        const double ratio = static_cast<double>(width) / height;
        if (static_cast<double>(height) / areaHeight < static_cast<double>(width) / areaWidth) {
            w = areaWidth;
            h = static_cast<int32_t>(areaWidth / ratio);
        } else {
            h = areaHeight;
            w = static_cast<int32_t>(ratio * areaHeight);
        }
    }
    const int32_t left = area.left + (areaWidth - w) / 2;
    const int32_t top = area.top + (areaHeight - h) / 2;
    return {left, top, left + w, top + h};
}

HimetricSource WholePictureSource(int32_t himetricWidth, int32_t himetricHeight) {
    return {0, himetricHeight, himetricWidth, -himetricHeight};
}
