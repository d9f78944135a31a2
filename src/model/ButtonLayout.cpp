#include "model/ButtonLayout.h"

#include <algorithm>

namespace ButtonLayout {

int FrameThickness(FrameType frameType) {
    switch (frameType) {
    case FrameType::Frame3D:
        return 3;
    case FrameType::FrameColor:
    case FrameType::FrameFocus:
        return 2;
    default:
        return 0;
    }
}

Rect ApplySizeRules(Rect r, ButtonStyle style, FrameType& frameType, const SizeInputs& in) {
    if (r.left < 0)
        r.left = 0;
    if (r.top < 0)
        r.top = 0;
    // A narrow button grows by 10 rather than to 10; a low one is set to 10.
    if (r.Width() < 10)
        r.right += 10;
    if (r.Height() < 10)
        r.bottom = r.top + 10;
    if (style == ButtonStyle::HalfTransparent || style == ButtonStyle::PlainColor ||
        style == ButtonStyle::ColorGradient) {
        if (frameType == FrameType::Null)
            frameType = FrameType::Frame3D;
    } else if (style == ButtonStyle::HyperText) {
        if (r.Width() < in.textWidth)
            r.right = r.left + in.textWidth;
        if (r.Height() < in.textHeight)
            r.bottom += in.textHeight;
    } else if (style == ButtonStyle::Bitmap) {
        frameType = FrameType::Null;
        r.right = r.left + in.pictureWidth;
        r.bottom = r.top + in.stateHeight;
    } else if (style == ButtonStyle::Image) {
        r.right = r.left + in.pictureWidth;
        r.bottom = r.top + in.pictureHeight;
    }
    return r;
}

int BitmapStateHeight(int pictureHeight) {
    // Three equal strips and a key row; other heights still give three strips of height / 3.
    return pictureHeight >= 3 ? pictureHeight / 3 : 0;
}

std::vector<std::wstring> SplitLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (lines.size() < 5) {
        const size_t feed = text.find(L'\n', start);
        if (feed == std::wstring::npos || feed == start)
            break;
        lines.push_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    if (lines.size() < 5 && start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

Block CentreLines(int top, int height, int lineHeight, int lineCount) {
    Block block;
    if (lineHeight <= 0 || lineCount <= 0)
        return block;
    block.lines = std::min(lineCount, height / lineHeight);
    if (block.lines < 0)
        block.lines = 0;
    block.firstTop = top + (height - lineHeight * block.lines) / 2;
    return block;
}

} // namespace ButtonLayout
