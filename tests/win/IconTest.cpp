// Icons made from a real icon file on disk: their sizes as GetIconInfo reports them, and which
// image the screen depth chose, seen in the colour the icon draws.
#include "IconFixtures.h"
#include "ScratchFolder.h"
#include "win/GdiHandles.h"
#include "win/IconMaker.h"
#include "win/WinPlatform.h"

#include "Canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace icon_fixtures;

const uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;

// The icon's size from its bitmaps: the colour bitmap, or for a monochrome icon half the mask.
bool IconSize(HICON icon, int& width, int& height) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        return false;
    UniqueBitmap color(info.hbmColor), mask(info.hbmMask);
    BITMAP bitmap{};
    if (color) {
        GetObjectW(color.Get(), sizeof(bitmap), &bitmap);
        width = bitmap.bmWidth;
        height = bitmap.bmHeight;
    } else {
        GetObjectW(mask.Get(), sizeof(bitmap), &bitmap);
        width = bitmap.bmWidth;
        height = bitmap.bmHeight / 2;
    }
    return info.fIcon != FALSE;
}

// The colour (0xRRGGBB) at the centre of the icon drawn on white at its own size.
uint32_t CentreColour(HICON icon, int size) {
    Canvas canvas(size, size, MakeColor(255, 255, 255));
    if (!canvas.Ok())
        return 0xFFFFFFFF;
    DrawIconEx(canvas.Dc(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    const Color c = canvas.At(size / 2, size / 2);
    return (RedOf(c) << 16) | (GreenOf(c) << 8) | BlueOf(c);
}

class IconTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallWindowsPlatform();
        ASSERT_FALSE(folder.Path().empty());
        // 32 × 32 at 4, 8 and 32 bits, and one 16 × 16 image.
        path = folder.Write(L"menu.ico",
                            IconFileBytes({SolidImage(32, 4, kRed), SolidImage(32, 8, kGreen),
                                           SolidImage(32, 32, kBlue), SolidImage(16, 8, kYellow)}));
        ASSERT_FALSE(path.empty());
    }
    ScratchFolder folder;
    std::wstring path;
};

TEST_F(IconTest, BigAndSmallIconsFromTheFileBySize) {
    IconPair icons;
    ASSERT_TRUE(LoadIconPair(path, 32, icons));
    ASSERT_TRUE(icons.bigIcon.Get());
    ASSERT_TRUE(icons.smallIcon.Get());
    int width = 0, height = 0;
    EXPECT_TRUE(IconSize(icons.bigIcon.Get(), width, height));
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 32);
    EXPECT_TRUE(IconSize(icons.smallIcon.Get(), width, height));
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
    EXPECT_EQ(CentreColour(icons.smallIcon.Get(), 16), kYellow);
}

TEST_F(IconTest, ScreenDepthChoosesTheBigImage) {
    struct Case {
        int depth;
        uint32_t colour;
    };
    const Case cases[] = {{32, kBlue}, {16, kGreen}, {8, kGreen}, {4, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        IconPair icons;
        ASSERT_TRUE(LoadIconPair(path, c.depth, icons));
        ASSERT_TRUE(icons.bigIcon.Get());
        EXPECT_EQ(CentreColour(icons.bigIcon.Get(), 32), c.colour);
    }
}

TEST_F(IconTest, ScreenDepthOfTheScreen) {
    const int depth = ScreenColorDepth(nullptr);
    EXPECT_TRUE(depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32)
        << depth;
}

TEST_F(IconTest, MissingFileAndUnusableImagesLeaveIconsEmpty) {
    IconPair icons;
    ASSERT_TRUE(LoadIconPair(path, 32, icons));
    EXPECT_FALSE(LoadIconPair(folder.Path(L"missing.ico"), 32, icons));
    EXPECT_FALSE(icons.bigIcon.Get());
    EXPECT_FALSE(icons.smallIcon.Get());

    // Image 0 is a PNG that the reader cannot describe: no 16-pixel image falls back to it.
    std::string png = "\x89PNG\r\n\x1a\n";
    png.append(56, '\0');
    const std::wstring pngFirst =
        folder.Write(L"png.ico", IconFileBytes({png, SolidImage(32, 32, kBlue)}));
    ASSERT_TRUE(LoadIconPair(pngFirst, 32, icons));
    EXPECT_TRUE(icons.bigIcon.Get());
    EXPECT_FALSE(icons.smallIcon.Get());

    const auto record = ReadIconFile(pngFirst);
    ASSERT_TRUE(record);
    EXPECT_FALSE(MakeIcon(*record, 0).Get());
    EXPECT_FALSE(MakeIcon(*record, 2).Get());
    EXPECT_FALSE(MakeIcon(*record, -1).Get());
}

} // namespace
