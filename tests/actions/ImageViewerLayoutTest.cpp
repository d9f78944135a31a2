#include "actions/ImageViewerLayout.h"

#include <gtest/gtest.h>

TEST(ImageViewerLayout, SizingTextUsesTheRecordGetters) {
    struct Case {
        const wchar_t* text;
        int32_t sizeType, width, height;
        Color background;
    } cases[] = {
        {L"", 1, 640, 400, 0},
        {L"SIZETYPE=2;WIDTH=300;HEIGHT=200", 2, 300, 200, 0},
        {L"SIZETYPE=0;BGCOLOR=(255,255,255)", 0, 640, 400, MakeColor(255, 255, 255)},
        // A colour shorter than 7 characters and an empty value keep their defaults; a value
        // that is no number reads as 0.
        {L"BGCOLOR=(1,2);WIDTH=;HEIGHT=abc", 1, 640, 0, 0},
        {L"HEIGHT=5;SIZETYPE=9", 9, 640, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sizing: " << c.text);
        const ImageViewerSizing s = ReadImageViewerSizing(c.text);
        EXPECT_EQ(s.sizeType, c.sizeType);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.background, c.background);
    }
}

TEST(ImageViewerLayout, WindowBySizeType) {
    // A frame of 20 x 40 on a work area of 820 x 740 leaves 800 x 700 for the client area.
    const Rect work{0, 0, 820, 740};
    const Rect offsetWork{200, 30, 1020, 770};
    struct Case {
        const char* name;
        Rect workArea;
        int32_t sizeType, width, height; // sizing
        int32_t pictureWidth, pictureHeight;
        int32_t shownWidth, shownHeight;
        Rect window;
    } cases[] = {
        {"wide picture fits the width", work, 1, 640, 400, 1000, 500, 800, 400, {0, 150, 820, 590}},
        // Width first, then height, each with the size of before, cut toward zero.
        {"tall picture fits both", work, 1, 640, 400, 900, 1400, 450, 700, {175, 0, 645, 740}},
        {"small picture keeps its size", work, 1, 640, 400, 100, 50, 100, 50, {350, 325, 470, 415}},
        {"fixed size", work, 2, 300, 200, 1000, 500, 300, 200, {250, 250, 570, 490}},
        {"fixed size limited by the work area",
         work,
         2,
         5000,
         701,
         10,
         10,
         800,
         700,
         {0, 0, 820, 740}},
        // Centring counts from the screen origin, and halves toward zero.
        {"centred without the work area's offset",
         offsetWork,
         2,
         301,
         200,
         10,
         10,
         301,
         200,
         {249, 250, 570, 490}},
        {"whole work area", offsetWork, 0, 640, 400, 10, 10, 800, 700, offsetWork},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImageViewerSizing sizing;
        sizing.sizeType = c.sizeType;
        sizing.width = c.width;
        sizing.height = c.height;
        const ImageViewerPlacement p =
            PlaceImageViewer(sizing, c.workArea, 20, 40, c.pictureWidth, c.pictureHeight);
        EXPECT_FALSE(p.keepTemplate);
        EXPECT_EQ(p.shownWidth, c.shownWidth);
        EXPECT_EQ(p.shownHeight, c.shownHeight);
        EXPECT_EQ(p.window, c.window);
    }
}

TEST(ImageViewerLayout, UnknownSizeTypeKeepsTheTemplate) {
    ImageViewerSizing sizing;
    sizing.sizeType = 3;
    EXPECT_TRUE(PlaceImageViewer(sizing, Rect{0, 0, 800, 600}, 20, 40, 100, 50).keepTemplate);
}
