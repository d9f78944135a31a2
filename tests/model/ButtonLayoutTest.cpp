#include "model/ButtonLayout.h"
#include "model/ObjectKinds.h"

#include <gtest/gtest.h>

namespace {

using namespace ButtonLayout;

// The types as a button reads them from its names (letter case counts).
ButtonStyle Style(const wchar_t* name) {
    CNamedEnum<ButtonStyle> style(KindRow(ObjectKind::Button).NamesOf(L"TYPE"),
                                  ButtonStyle::Unknown);
    style.SetByName(name);
    return style.Value();
}

FrameType Frame(const wchar_t* name) {
    CNamedEnum<FrameType> frame(KindRow(ObjectKind::Button).NamesOf(L"FRAMETYPE"),
                                FrameType::Unknown);
    frame.SetByName(name);
    return frame.Value();
}

TEST(ButtonLayout, FrameThickness) {
    EXPECT_EQ(FrameThickness(Frame(L"FRAME3D")), 3);
    EXPECT_EQ(FrameThickness(Frame(L"FRAMECOLOR")), 2);
    EXPECT_EQ(FrameThickness(Frame(L"FRAMEFOCUS")), 2);
    EXPECT_EQ(FrameThickness(Frame(L"NULL")), 0);
    EXPECT_EQ(Frame(L"frame3d"), FrameType::Unknown);
    EXPECT_EQ(FrameThickness(Frame(L"frame3d")), 0);
}

TEST(ButtonLayout, SizeRules) {
    SizeInputs in;
    in.textWidth = 80;
    in.textHeight = 16;
    in.pictureWidth = 100;
    in.pictureHeight = 61;
    in.stateHeight = 20;
    struct Case {
        const wchar_t* style;
        const wchar_t* frameIn;
        Rect position;
        Rect expected;
        const wchar_t* frameOut;
    } cases[] = {
        {L"WINDOWS", L"NULL", {-5, -3, 4, 4}, {0, 0, 14, 10}, L"NULL"},
        {L"WINDOWS", L"NULL", {10, 10, 50, 60}, {10, 10, 50, 60}, L"NULL"},
        {L"COLOR", L"NULL", {0, 0, 50, 30}, {0, 0, 50, 30}, L"FRAME3D"},
        {L"COLORGRADIENT", L"NULL", {0, 0, 50, 30}, {0, 0, 50, 30}, L"FRAME3D"},
        {L"HALFTRANSPARENT", L"FRAMECOLOR", {0, 0, 50, 30}, {0, 0, 50, 30}, L"FRAMECOLOR"},
        {L"TRANSPARENT", L"NULL", {0, 0, 50, 30}, {0, 0, 50, 30}, L"NULL"},
        // Too narrow: widened to the text; too low: the text height is added to the bottom.
        {L"HYPERTEXT", L"NULL", {5, 5, 45, 17}, {5, 5, 85, 33}, L"NULL"},
        {L"HYPERTEXT", L"NULL", {5, 5, 100, 30}, {5, 5, 100, 30}, L"NULL"},
        {L"BITMAP", L"FRAME3D", {10, 20, 30, 40}, {10, 20, 110, 40}, L"NULL"},
        {L"IMAGE", L"FRAME3D", {10, 20, 30, 40}, {10, 20, 110, 81}, L"FRAME3D"},
        {L"UNKNOWN", L"NULL", {0, 0, 50, 30}, {0, 0, 50, 30}, L"NULL"},
    };
    for (const Case& c : cases) {
        FrameType frame = Frame(c.frameIn);
        Rect r = ApplySizeRules(c.position, Style(c.style), frame, in);
        EXPECT_EQ(r, c.expected) << "style " << std::string(c.style, c.style + wcslen(c.style));
        EXPECT_EQ(frame, Frame(c.frameOut));
    }
}

TEST(ButtonLayout, BitmapStateHeight) {
    EXPECT_EQ(BitmapStateHeight(61), 20);
    EXPECT_EQ(BitmapStateHeight(60), 20);
    EXPECT_EQ(BitmapStateHeight(2), 0);
}

TEST(ButtonLayout, SplitLines) {
    using Lines = std::vector<std::wstring>;
    EXPECT_EQ(SplitLines(L"One\r\nTwo"), (Lines{L"One\r", L"Two"}));
    EXPECT_EQ(SplitLines(L"One\r\n"), (Lines{L"One\r"}));
    EXPECT_EQ(SplitLines(L"a\nb\nc\nd\ne\nf\ng"), (Lines{L"a", L"b", L"c", L"d", L"e"}));
    // Cutting stops at an empty line; the rest, line feed and all, is the last line.
    EXPECT_EQ(SplitLines(L"a\n\nb"), (Lines{L"a", L"\nb"}));
    EXPECT_EQ(SplitLines(L""), Lines{});
}

TEST(ButtonLayout, CentreLines) {
    Block two = CentreLines(10, 40, 16, 2);
    EXPECT_EQ(two.lines, 2);
    EXPECT_EQ(two.firstTop, 14);
    Block low = CentreLines(0, 20, 16, 2);
    EXPECT_EQ(low.lines, 1);
    EXPECT_EQ(low.firstTop, 2);
    EXPECT_EQ(CentreLines(0, 20, 0, 2).lines, 0);
}

} // namespace
