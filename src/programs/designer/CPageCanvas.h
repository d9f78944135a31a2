#pragma once
// The page being edited, drawn by the menu's own painter: at 100 % its client area is exactly the
// page, page pixel (x, y) at client (x, y). It turns the mouse and the keys into the editor's
// operations (select, move, resize, rubber band, delete, next) and draws the selection frames.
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
    // Clamped to 50-400 %; the parent resizes the canvas to Size() afterwards.
    void SetZoom(int percent);
    SIZE Size() const;
    bool GridShown() const { return gridShown_; }
    void ShowGrid(bool on);

    // The page as the objects stand now (after the parent made them again).
    void Redraw();

protected:
    LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    enum class Mode { None, Move, Resize, Rubber };

    void OnPaint();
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
    bool gridShown_ = false;
    Mode mode_ = Mode::None;
    POINT start_{};
    POINT current_{};
    bool rubberAdds_ = false;
    UniqueBitmap pageBitmap_; // the page at 100 %, drawn anew at every paint
    SIZE pageBitmapSize_{};
};
