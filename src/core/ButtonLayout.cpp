/*
 * Holds the arithmetic of drawing a button, free of any drawing calls: frame width, final
 * rectangle, picture strips and the placing of text lines. Callers measure text and pictures first
 * and pass the numbers in.
 */
#include "core/ButtonLayout.h"

#include <algorithm>

namespace ButtonLayout {

int FrameThickness(const std::wstring& frameType) {
    if (frameType == L"FRAME3D")
        return 3;
    if (frameType == L"FRAMECOLOR" || frameType == L"FRAMEFOCUS")
        return 2;
    return 0;
}

// The order matters: clamping left or top to 0 leaves the far edge in place and so shrinks the
// button, and the minimum size is tested after that. Left -15 with right 20 gives width 20. The
// style rules come last and may also replace frameType for the caller.
Rect ApplySizeRules(Rect r, const std::wstring& style, std::wstring& frameType,
                    const SizeInputs& in) {
    if (r.left < 0)
        r.left = 0;
    if (r.top < 0)
        r.top = 0;
    // A narrow button grows by 10 rather than to 10; a low one is set to 10.
    if (r.Width() < 10)
        r.right += 10;
    if (r.Height() < 10)
        r.bottom = r.top + 10;
    if (style == L"HALFTRANSPARENT" || style == L"COLOR" || style == L"COLORGRADIENT") {
        if (frameType == L"NULL")
            frameType = L"FRAME3D";
    } else if (style == L"HYPERTEXT") {
        if (r.Width() < in.textWidth)
            r.right = r.left + in.textWidth;
        if (r.Height() < in.textHeight)
            r.bottom += in.textHeight;
    } else if (style == L"BITMAP") {
        frameType = L"NULL";
        r.right = r.left + in.pictureWidth;
        r.bottom = r.top + in.stateHeight;
    } else if (style == L"IMAGE") {
        r.right = r.left + in.pictureWidth;
        r.bottom = r.top + in.pictureHeight;
    }
    return r;
}

int BitmapStateHeight(int pictureHeight) {
    // Three equal strips and a key row; other heights still give three strips of height / 3.
    return pictureHeight >= 3 ? pictureHeight / 3 : 0;
}

// An empty line stops the splitting, and the remainder becomes one last line with its line feeds.
// After five lines the rest is dropped.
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
