#pragma once
// The page being edited, drawn by the menu's own painter: at 100 % and not scrolled, page pixel
// (x, y) is at client (x, y). The canvas takes the size of the zoomed page but stays inside its
// pane, with scroll bars and the wheel (Shift sideways, Ctrl zooms at the pointer) for a page
// larger than the pane. It turns the mouse and the keys into the editor's operations (select,
// move, resize, rubber band, delete, next) and draws the selection frames.
#include "edit/PageEditor.h"
#include "win/CWindowBase.h"
#include "win/GdiHandles.h"

#include <windows.h>

class CPageRenderer;

class CPageCanvas final : public CWindowBase {
public:
    static constexpr int kMinZoom = 50;
    static constexpr int kMaxZoom = 400;

    CPageCanvas() = default;

    bool Create(HWND parent, int id);
    void SetPage(CPageEditor* editor, CPageRenderer* renderer);

    int Zoom() const { return zoom_; }
    // Clamped to 50-400 %; the page point at the top left of the view stays there.
    void SetZoom(int percent);
    // The next zoom step up (direction > 0) or down.
    void StepZoom(int direction);
    // The largest zoom at which the whole page shows in the pane.
    void ZoomToFit();
    // The zoomed page's size.
    SIZE Size() const;
    // The area (parent client pixels) the canvas may take; it takes no more than the page needs.
    void Place(const RECT& pane);
    POINT ScrollPosition() const { return scroll_; }
    bool GridShown() const { return gridShown_; }
    void ShowGrid(bool on);

    // The page as the objects stand now (after the parent made them again).
    void Redraw();

protected:
    LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    enum class Mode { None, Move, Resize, Rubber };

    void OnPaint();
    // Keeps the page point under anchor (client pixels) where it is.
    void ZoomAt(int percent, POINT anchor);
    void ScrollTo(int x, int y);
    void OnScroll(int bar, int code);
    void OnWheel(int delta, WPARAM keys, POINT screen, bool sideways);
    // A client point as a point of the zoomed page.
    POINT ToContent(POINT client) const;
    void PaintPage(HDC dc);
    void PaintGrid(HDC dc);
    void OnLButtonDown(WPARAM flags, POINT point);
    void OnMouseMove(POINT point);
    // Moves or resizes the selection by the drag from its start to point (client pixels).
    void DragTo(POINT point);
    void OnLButtonUp(POINT point);
    void OnCaptureLost();
    bool OnKeyDown(UINT key);
    bool OnSetCursor();
    void Notify(bool pageChanged);

    int ToPage(int client) const;
    int ToClient(int page) const;
    RECT ClientRectOf(const Rect& position) const;
    Rect RubberBand() const;
    bool GripUnder(POINT point, int& index, Grip& grip) const;

    CPageEditor* editor_ = nullptr;
    CPageRenderer* renderer_ = nullptr;
    int zoom_ = 100;
    RECT pane_{};
    POINT scroll_{};
    int wheelRest_ = 0; // a part of a zoom step turned on a fine wheel
    bool gridShown_ = false;
    Mode mode_ = Mode::None;
    POINT start_{};   // of the drag, in zoomed page pixels
    POINT current_{}; // the same
    bool rubberAdds_ = false;
    UniqueBitmap pageBitmap_; // the page at 100 %, drawn anew at every paint
    SIZE pageBitmapSize_{};
};
