#pragma once
// The arithmetic of a button: frame thickness, the size rules applied when it is made, the strip
// height of a BITMAP picture, and how a text is cut into at most five lines centred as a block.
#include "base/Geometry.h"
#include "model/Kinds.h"

#include <string>
#include <vector>

namespace ButtonLayout {

// What the size rules need besides the position: the one-line text extent (HYPERTEXT) and the
// picture sizes (IMAGE, BITMAP).
struct SizeInputs {
    int textWidth = 0;
    int textHeight = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    int stateHeight = 0;
};

// 3 for FRAME3D, 2 for FRAMECOLOR and FRAMEFOCUS, 0 for anything else.
int FrameThickness(FrameType frameType);

// The position after the size rules of the style; may change the frame type (COLOR-like styles
// never go frameless, BITMAP always does).
Rect ApplySizeRules(Rect position, ButtonStyle style, FrameType& frameType,
                    const SizeInputs& inputs);

// Height of one of the three state strips of a BITMAP picture, 0 when the picture cannot hold
// three strips of at least one row.
int BitmapStateHeight(int pictureHeight);

// The lines a multi-line text is drawn as: cut at each line feed (a carriage return before it
// stays), at most five; cutting stops at a rest that starts with a line feed or holds none.
std::vector<std::wstring> SplitLines(const std::wstring& text);

// Where a block of lines of height lineHeight starts inside a rectangle, and how many fit.
struct Block {
    int firstTop = 0;
    int lines = 0;
};
Block CentreLines(int top, int height, int lineHeight, int lineCount);

} // namespace ButtonLayout
