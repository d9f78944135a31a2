#pragma once
// The box in which an object's caption or text is edited on the canvas: one line over the object,
// in the object's own font at the canvas's zoom, centred as a button's caption is. The canvas
// opens it, hands it Return and Escape, and takes its words when it closes.
#include "win/GdiHandles.h"

#include <windows.h>

#include <string>

class CCanvasWordsBox {
public:
    CCanvasWordsBox() = default;
    CCanvasWordsBox(const CCanvasWordsBox&) = delete;
    CCanvasWordsBox& operator=(const CCanvasWordsBox&) = delete;
    ~CCanvasWordsBox();

    // Shows a box of one line of the font over object (canvas client pixels), as wide as it:
    // around its middle for a centred caption, at its top for a text; it holds words, all
    // selected, and has the focus. False when no box could be made.
    bool Open(HWND canvas, int id, const RECT& object, const LOGFONTW& font, bool centred,
              const std::wstring& words);
    bool IsOpen() const { return open_; }
    HWND Hwnd() const { return box_; }
    // Hides the box (it is made anew at the next Open) and returns the words it held.
    std::wstring Close();

private:
    void Destroy();

    HWND box_ = nullptr;
    UniqueFont font_;
    bool open_ = false;
};
