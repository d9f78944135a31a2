#pragma once
// Where the image viewer goes on the screen: its sizing settings read from the link's parameters
// ("KEY=value;KEY=value") and the window rectangle they give for a picture on a work area.
#include "base/Geometry.h"

#include <string>

// The size a picture that cannot be loaded is laid out with.
constexpr int32_t kMissingPictureWidth = 300;
constexpr int32_t kMissingPictureHeight = 200;

struct ImageViewerSizing {
    int32_t sizeType = 1; // 0 whole work area, 1 fit to the picture, 2 fixed size
    int32_t width = 640;  // fixed client size for size type 2
    int32_t height = 400;
    Color background = 0;
};

// SIZETYPE, WIDTH, HEIGHT and BGCOLOR with the section-record getters once every ";" became the
// record separator; a missing or unreadable key keeps its default.
ImageViewerSizing ReadImageViewerSizing(const std::wstring& text);

struct ImageViewerPlacement {
    bool keepTemplate = false; // an unknown size type: the window stays as its template made it
    Rect window;               // screen coordinates
    int32_t shownWidth = 0;    // client size chosen for the picture
    int32_t shownHeight = 0;
};

// frameWidth/frameHeight: window size minus client size. Fitted and fixed windows are centred
// on the screen by the work area's size alone (its left and top are not added).
ImageViewerPlacement PlaceImageViewer(const ImageViewerSizing& sizing, const Rect& workArea,
                                      int32_t frameWidth, int32_t frameHeight, int32_t pictureWidth,
                                      int32_t pictureHeight);
