#pragma once
// The page being edited, drawn by the menu's own painter: at 100 % and not scrolled, page pixel
// (x, y) is at client (x, y). The canvas takes the size of the zoomed page but stays inside its
// pane, with scroll bars and the wheel (Shift sideways, Ctrl zooms at the pointer) for a page
// larger than the pane. It turns the mouse and the keys into the editor's operations (select,
// move, resize, rubber band, delete, next) and draws the selection frames. A double click or F2
// edits an object's caption or text in a box over it.
#include "edit/NewObjects.h"
#include "edit/PageEditor.h"
#include "programs/designer/CCanvasWordsBox.h"
#include "win/CWindowBase.h"
#include "win/GdiHandles.h"

#include <windows.h>

#include <optional>
#include <string>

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

    // Edits the object's caption or text in a box over it, in its font at the zoom
    // (CPageCanvasWords.cpp); false when the object shows none.
    bool EditWords(int index);
    bool EditingWords() const { return wordsBox_.IsOpen(); }
    // Closes the box; take writes its words to the object as one undo step, or beeps and says
    // why they cannot be written (the object keeps its words).
    void EndWordsEdit(bool take);
    // Return (takes) and Escape (drops) typed into the box; true when taken.
    bool PreTranslate(const MSG& message);
    // The page point of the last click on the page, on an object or not, while it is in view;
    // none after a drag and on another page.
    std::optional<PagePoint> ClickedPoint() const;
    // The middle of the part of the page in view, in page pixels.
    PagePoint ViewCentre() const;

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
    // The part of the page in view, in page pixels.
    Rect PageInView() const;
    void PostDoubleClick();
    void OnWordsRefused();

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
    PagePoint pressed_{}; // page point of the last press
    std::optional<PagePoint> clicked_;
    // A double click on the object of this index (-1: none) is told once its press ends.
    std::optional<int> doubleClicked_;
    CCanvasWordsBox wordsBox_;
    std::wstring wordsSection_; // of the object whose words the box edits
};
