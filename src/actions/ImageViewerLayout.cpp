#include "actions/ImageViewerLayout.h"

#include "model/SectionRecord.h"
#include "base/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Cut toward zero; a quotient that is no number or out of range must not reach the cast.
int32_t CutToInt(double value) {
    if (std::isnan(value))
        return 0;
    const double low = std::numeric_limits<int32_t>::min();
    const double high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, low, high));
}

Rect Centred(const Rect& workArea, int32_t width, int32_t height) {
    Rect window;
    window.left = (workArea.Width() - width) / 2;
    window.top = (workArea.Height() - height) / 2;
    window.right = window.left + width;
    window.bottom = window.top + height;
    return window;
}

} // namespace

ImageViewerSizing ReadImageViewerSizing(const std::wstring& text) {
    ImageViewerSizing sizing;
    if (text.empty())
        return sizing;
    std::wstring record = text;
    std::replace(record.begin(), record.end(), L';', kRecordSeparator);
    sizing.sizeType = GetInt(record, L"SIZETYPE", sizing.sizeType);
    sizing.width = GetInt(record, L"WIDTH", sizing.width);
    sizing.height = GetInt(record, L"HEIGHT", sizing.height);
    sizing.background = GetColor(record, L"BGCOLOR", sizing.background);
    return sizing;
}

ImageViewerPlacement PlaceImageViewer(const ImageViewerSizing& sizing, const Rect& workArea,
                                      int32_t frameWidth, int32_t frameHeight, int32_t pictureWidth,
                                      int32_t pictureHeight) {
    const int32_t availableWidth = workArea.Width() - frameWidth;
    const int32_t availableHeight = workArea.Height() - frameHeight;
    ImageViewerPlacement placement;
    int32_t w = 0, h = 0;
    switch (sizing.sizeType) {
    case 0:
        placement.window = workArea;
        placement.shownWidth = availableWidth;
        placement.shownHeight = availableHeight;
        return placement;
    case 1:
        w = pictureWidth;
        h = pictureHeight;
        if (w > availableWidth) {
            h = CutToInt(static_cast<double>(availableWidth) / w * h);
            w = availableWidth;
        }
        if (h > availableHeight) {
            w = CutToInt(static_cast<double>(availableHeight) / h * w);
            h = availableHeight;
        }
        break;
    case 2:
        w = std::min(sizing.width, availableWidth);
        h = std::min(sizing.height, availableHeight);
        break;
    default:
        placement.keepTemplate = true;
        return placement;
    }
    placement.shownWidth = w;
    placement.shownHeight = h;
    placement.window = Centred(workArea, w + frameWidth, h + frameHeight);
    return placement;
}
