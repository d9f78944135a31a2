// Drawing primitives and fonts, drawn into a 32-bit DIB section and checked pixel by pixel.
#include "Canvas.h"
#include "model/CMIRO_LogFont.h"
#include "model/ColorShade.h"
#include "model/SectionRecord.h"
#include "ui/CMIRO_Draw.h"
#include "ui/CMIRO_Font.h"
#include "win/GdiHandles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <functional>
#include <iterator>
#include <string>

namespace {

const Color kPaper = MakeColor(100, 150, 200);
const Color kNavy = MakeColor(0, 0, 128);

} // namespace

TEST(Drawing, GradientBarRunsFromLighterToDarkerNavy) {
    Canvas canvas(60, 30, kPaper);
    ASSERT_TRUE(canvas.Ok());
    const Color top = Lighter(kNavy, 32);
    const Color bottom = Darker(kNavy, 32);
    CMIRO_Draw::VerticalGradient(top, Rect{5, 2, 55, 22}, canvas.Dc(), bottom);

    // 20 rows: red and green fall by 1.9 a row, blue by 5.8; the last row is one step short.
    EXPECT_EQ(Rgb(canvas.At(5, 2)), "(38,38,147)");
    EXPECT_EQ(Rgb(canvas.At(54, 2)), "(38,38,147)");
    EXPECT_EQ(Rgb(canvas.At(30, 3)), "(36,36,141)");
    EXPECT_EQ(Rgb(canvas.At(30, 21)), "(1,1,36)");
    for (int y = 3; y < 22; ++y) {
        EXPECT_LT(BlueOf(canvas.At(30, y)), BlueOf(canvas.At(30, y - 1))) << "row " << y;
        EXPECT_EQ(canvas.At(5, y), canvas.At(54, y)) << "row " << y;
    }
    EXPECT_EQ(canvas.BoundsOfAllBut(kPaper), (Rect{5, 2, 55, 22}));
}

TEST(Drawing, GradientFirstRowIsTheTopColour) {
    Canvas canvas(20, 20, kPaper);
    ASSERT_TRUE(canvas.Ok());
    const Color top = MakeColor(200, 100, 51);
    const Color bottom = MakeColor(13, 250, 90);
    CMIRO_Draw::VerticalGradient(top, Rect{0, 0, 20, 7}, canvas.Dc(), bottom);
    EXPECT_EQ(Rgb(canvas.At(0, 0)), Rgb(top));
    EXPECT_NE(canvas.At(0, 1), top);

    // One row holds only the top colour; no rows draw nothing.
    CMIRO_Draw::VerticalGradient(top, Rect{0, 10, 20, 11}, canvas.Dc(), bottom);
    CMIRO_Draw::VerticalGradient(top, Rect{0, 15, 20, 15}, canvas.Dc(), bottom);
    CMIRO_Draw::VerticalGradient(top, Rect{0, 16, 20, 14}, canvas.Dc(), bottom);
    EXPECT_EQ(Rgb(canvas.At(10, 10)), Rgb(top));
    for (int y : {9, 11, 14, 15, 16})
        EXPECT_EQ(Rgb(canvas.At(10, y)), Rgb(kPaper)) << "row " << y;
}

TEST(Drawing, TranslucentFillAtFullAndNoOpacity) {
    Canvas canvas(40, 40, kPaper);
    ASSERT_TRUE(canvas.Ok());
    const Color red = MakeColor(255, 0, 0);
    EXPECT_TRUE(CMIRO_Draw::TranslucentFill(red, 5, 5, 15, 12, canvas.Dc(), 255));
    EXPECT_TRUE(CMIRO_Draw::TranslucentFill(red, 20, 20, 30, 30, canvas.Dc(), 0));
    canvas.ExpectPixels(
        [&](int x, int y) { return (x >= 5 && x < 15 && y >= 5 && y < 12) ? red : kPaper; });

    // Half way blends toward the colour; nothing to fill is no failure.
    EXPECT_TRUE(CMIRO_Draw::TranslucentFill(MakeColor(0, 0, 0), 20, 20, 30, 30, canvas.Dc(), 128));
    const Color half = canvas.At(25, 25);
    EXPECT_NEAR(static_cast<int>(RedOf(half)), 50, 2);
    EXPECT_NEAR(static_cast<int>(BlueOf(half)), 100, 2);
    EXPECT_EQ(canvas.At(30, 30), kPaper);
    EXPECT_TRUE(CMIRO_Draw::TranslucentFill(red, 35, 35, 35, 39, canvas.Dc(), 255));
    EXPECT_TRUE(CMIRO_Draw::TranslucentFill(red, 35, 35, 39, 30, canvas.Dc(), 255));
    EXPECT_EQ(canvas.At(35, 35), kPaper);
}

TEST(Drawing, TwoEdgesGiveNestedRings) {
    Canvas canvas(40, 40, kPaper);
    ASSERT_TRUE(canvas.Ok());
    const Color colours[4] = {MakeColor(255, 0, 0), MakeColor(0, 0, 255), MakeColor(0, 255, 0),
                              MakeColor(255, 255, 0)};
    UniquePen pens[4];
    for (int i = 0; i < 4; ++i)
        pens[i].Reset(CreatePen(PS_SOLID, 1, colours[i]));
    Rect rect{10, 10, 30, 30};
    CMIRO_Draw::Edge(rect, canvas.Dc(), pens[0].Get(), pens[1].Get());
    CMIRO_Draw::Edge(rect, canvas.Dc(), pens[2].Get(), pens[3].Get());
    EXPECT_EQ(rect, (Rect{12, 12, 28, 28}));

    canvas.ExpectPixels([&](int x, int y) {
        for (int ring = 0; ring < 2; ++ring) {
            const int left = 10 + ring, top = 10 + ring, right = 29 - ring, bottom = 29 - ring;
            if (x < left || x > right || y < top || y > bottom)
                break;
            if (x == right || y == bottom)
                return colours[ring * 2 + 1];
            if (x == left || y == top)
                return colours[ring * 2];
        }
        return kPaper;
    });
}

TEST(Drawing, Frame3DRaisedAndPressed) {
    Canvas canvas(50, 30, kPaper);
    ASSERT_TRUE(canvas.Ok());
    const Color white = MakeColor(255, 255, 255), black = MakeColor(0, 0, 0);
    const Color darkGrey = MakeColor(64, 64, 64), grey = MakeColor(128, 128, 128);

    Rect raised{0, 0, 20, 20};
    CMIRO_Draw::Frame3D(canvas.Dc(), raised, false);
    EXPECT_EQ(raised, (Rect{1, 1, 18, 18}));
    EXPECT_EQ(canvas.At(0, 0), white);
    EXPECT_EQ(canvas.At(0, 17), white);
    EXPECT_EQ(canvas.At(18, 5), black);
    EXPECT_EQ(canvas.At(5, 18), black);
    EXPECT_EQ(canvas.At(4, 19), darkGrey);
    EXPECT_EQ(canvas.At(3, 19), kPaper);
    EXPECT_EQ(canvas.At(19, 19), darkGrey);
    EXPECT_EQ(canvas.At(19, 4), darkGrey);
    EXPECT_EQ(canvas.At(19, 3), kPaper);
    EXPECT_EQ(canvas.At(1, 1), kPaper);

    Rect pressed{25, 0, 45, 20};
    CMIRO_Draw::Frame3D(canvas.Dc(), pressed, true);
    EXPECT_EQ(pressed, (Rect{27, 2, 44, 19}));
    EXPECT_EQ(canvas.At(25, 0), black);
    EXPECT_EQ(canvas.At(44, 5), white);
    EXPECT_EQ(canvas.At(30, 19), white);
    EXPECT_EQ(canvas.At(26, 18), grey);
    EXPECT_EQ(canvas.At(26, 1), grey);
    EXPECT_EQ(canvas.At(43, 1), grey);
    EXPECT_EQ(canvas.At(27, 2), kPaper);
}

TEST(Drawing, SharedPensAndBrushesHaveTheirColours) {
    for (int i = 0; i < CMIRO_Draw::kSharedColorCount; ++i) {
        const auto which = static_cast<CMIRO_Draw::SharedColor>(i);
        LOGPEN pen{};
        ASSERT_EQ(GetObjectW(CMIRO_Draw::Pen(which), sizeof(pen), &pen), int(sizeof(pen)));
        EXPECT_EQ(pen.lopnColor, CMIRO_Draw::ColorOf(which)) << "pen " << i;
        EXPECT_EQ(pen.lopnWidth.x, 1) << "pen " << i;
        LOGBRUSH brush{};
        ASSERT_EQ(GetObjectW(CMIRO_Draw::Brush(which), sizeof(brush), &brush), int(sizeof(brush)));
        EXPECT_EQ(brush.lbColor, CMIRO_Draw::ColorOf(which)) << "brush " << i;
        // Made once: the same handles every time.
        EXPECT_EQ(CMIRO_Draw::Pen(which), CMIRO_Draw::Pen(which));
    }
    EXPECT_EQ(CMIRO_Draw::ColorOf(CMIRO_Draw::kDarkGrey), MakeColor(64, 64, 64));
    EXPECT_EQ(CMIRO_Draw::Pen(CMIRO_Draw::kSharedColorCount), nullptr);
}

namespace {

// Draws text in black on white with the font and returns where the ink landed.
Rect InkOf(CMIRO_Font& font, int x, int y, const wchar_t* text) {
    const Color white = MakeColor(255, 255, 255);
    Canvas canvas(300, 120, white);
    if (!canvas.Ok())
        return {};
    HGDIOBJ before = GetCurrentObject(canvas.Dc(), OBJ_FONT);
    EXPECT_TRUE(font.Select(canvas.Dc()));
    SetTextColor(canvas.Dc(), RGB(0, 0, 0));
    SetBkMode(canvas.Dc(), TRANSPARENT);
    TextOutW(canvas.Dc(), x, y, text, static_cast<int>(wcslen(text)));
    font.Deselect(canvas.Dc());
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), before);
    return canvas.BoundsOfAllBut(white);
}

std::wstring FontRecord(const wchar_t* value) {
    std::wstring record;
    AppendEntry(record, L"FONT", value);
    return record;
}

} // namespace

TEST(DrawingFont, TextLandsWhereItIsDrawnAtTheFontsSize) {
    CMIRO_Font font;
    font.ReadRecord(FontRecord(L"(Arial,-20,0,0,0,400,0,0,0,1,0,0,0,0)"));
    const Rect small = InkOf(font, 20, 10, L"Hamburg");
    // Cell top at y 10: the capital's top sits a little lower, the descender's bottom within the
    // 23-pixel cell of a 20-pixel Arial.
    EXPECT_GE(small.left, 20);
    EXPECT_LE(small.left, 24);
    EXPECT_GE(small.top, 11);
    EXPECT_LE(small.top, 17);
    EXPECT_GE(small.bottom, 28);
    EXPECT_LE(small.bottom, 34);
    EXPECT_GE(small.Width(), 60);
    EXPECT_LE(small.Width(), 90);

    // A new description makes a new system font.
    font.ReadRecord(FontRecord(L"(Arial,-40,0,0,0,400,0,0,0,1,0,0,0,0)"));
    const Rect large = InkOf(font, 20, 10, L"Hamburg");
    EXPECT_NEAR(large.Height(), 2 * small.Height(), 4);
    EXPECT_NEAR(large.Width(), 2 * small.Width(), 8);
}

TEST(DrawingFont, SystemFontMatchesTheDescription) {
    CMIRO_Font font;
    font.ReadRecord(FontRecord(L"(Times New Roman,-16,0,0,0,700,1,0,0,1,0,0,0,0)"));
    ASSERT_NE(font.Handle(), nullptr);
    EXPECT_EQ(font.Handle(), font.Handle());
    LOGFONTW lf{};
    ASSERT_EQ(GetObjectW(font.Handle(), sizeof(lf), &lf), int(sizeof(lf)));
    EXPECT_STREQ(lf.lfFaceName, L"Times New Roman");

    Canvas canvas(10, 10, kPaper);
    ASSERT_TRUE(canvas.Ok());
    ASSERT_TRUE(font.Select(canvas.Dc()));
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(canvas.Dc(), &tm));
    font.Deselect(canvas.Dc());
    // The rasteriser may round the em height by a pixel.
    EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, 16, 1);
    EXPECT_EQ(tm.tmWeight, 700);
    EXPECT_NE(tm.tmItalic, 0);

    // A face longer than the system's field is cut to fit it.
    CMIRO_LogFont longFace;
    longFace.lfFaceName = std::wstring(40, L'x');
    const LOGFONTW cut = ToLogFontW(longFace);
    EXPECT_EQ(std::wstring(cut.lfFaceName), std::wstring(LF_FACESIZE - 1, L'x'));
}

// What the font chooser gives back becomes a description that writes a valid "FONT" value.
TEST(DrawingFont, SystemRecordBackToTheDescription) {
    CMIRO_LogFont font;
    ASSERT_EQ(font.ParseValue(L"(Times New Roman,-20,3,900,900,700,1,1,1,0,3,2,4,18)"),
              CMIRO_LogFont::kFieldCount);
    EXPECT_EQ(FromLogFontW(ToLogFontW(font)), font);

    LOGFONTW record = ToLogFontW(font);
    wcscpy(record.lfFaceName, L"Odd, Face,");
    EXPECT_EQ(FromLogFontW(record).lfFaceName, L"Odd Face");
    // A face that fills the whole field without its terminator is taken up to the field's end.
    std::fill(std::begin(record.lfFaceName), std::end(record.lfFaceName), L'y');
    EXPECT_EQ(FromLogFontW(record).lfFaceName, std::wstring(CMIRO_LogFont::kMaxFaceLength, L'y'));
}
