#include "programs/designer/CPageCanvas.h"

#include "programs/designer/CPageRenderer.h"
#include "programs/designer/CSelectFrame.h"
#include "programs/designer/DesignerMessages.h"
#include "win/ScrollBar.h"
#include "win/StartupTrace.h"

#include <windowsx.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const wchar_t kCanvasClass[] = L"DesignerCanvas";
constexpr int kZoomSteps[] = {50, 75, 100, 150, 200, 300, 400};
constexpr int kScrollLine = 20;

// The zoom step after zoom, up (direction > 0) or down; zoom itself at the end of the steps.
int NextZoom(int zoom, int direction) {
    int next = zoom;
    if (direction > 0) {
        for (const int step : kZoomSteps)
            if (step > zoom)
                return step;
    } else {
        for (const int step : kZoomSteps)
            if (step < zoom)
                next = step;
    }
    return next;
}

bool KeyDown(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

bool CPageCanvas::Create(HWND parent, int id) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &CWindowBase::WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kCanvasClass;
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, kCanvasClass, L"",
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL |
                               WS_CLIPCHILDREN,
                           0, 0, 10, 10, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), this) != nullptr;
}

void CPageCanvas::SetPage(CPageEditor* editor, CPageRenderer* renderer) {
    // Words being edited go to the page they were typed on.
    EndWordsEdit(true);
    clicked_.reset();
    doubleClicked_.reset();
    editor_ = editor;
    renderer_ = renderer;
    // A drag of the page before goes with it (a double-click that opened another page).
    const bool dragging = mode_ != Mode::None;
    mode_ = Mode::None;
    if (dragging && GetCapture() == hwnd_)
        ReleaseCapture();
    Place(pane_);
    Redraw();
}

void CPageCanvas::SetZoom(int percent) {
    ZoomAt(percent, {0, 0});
}

void CPageCanvas::StepZoom(int direction) {
    SetZoom(NextZoom(zoom_, direction));
}

void CPageCanvas::ZoomToFit() {
    if (!renderer_ || renderer_->Width() <= 0 || renderer_->Height() <= 0)
        return;
    const int width = pane_.right - pane_.left, height = pane_.bottom - pane_.top;
    SetZoom(std::min(width * 100 / renderer_->Width(), height * 100 / renderer_->Height()));
}

void CPageCanvas::ZoomAt(int percent, POINT anchor) {
    EndWordsEdit(true);
    const int zoom = std::clamp(percent, kMinZoom, kMaxZoom);
    const POINT content = ToContent(anchor);
    const POINT page{ToPage(content.x), ToPage(content.y)};
    zoom_ = zoom;
    scroll_ = {ToClient(page.x) - anchor.x, ToClient(page.y) - anchor.y};
    Place(pane_);
    Redraw();
}

void CPageCanvas::Place(const RECT& pane) {
    pane_ = pane;
    if (!hwnd_)
        return;
    const SIZE page = Size();
    const ScrollBar across(hwnd_, SB_HORZ), down(hwnd_, SB_VERT);
    const int paneWidth = std::max<int>(1, pane.right - pane.left);
    const int paneHeight = std::max<int>(1, pane.bottom - pane.top);
    // A bar takes room from the other direction, which may then need its bar too.
    bool acrossBar = page.cx > paneWidth, downBar = page.cy > paneHeight;
    downBar = page.cy > paneHeight - (acrossBar ? across.Thickness() : 0);
    acrossBar = page.cx > paneWidth - (downBar ? down.Thickness() : 0);
    const int viewWidth = paneWidth - (downBar ? down.Thickness() : 0);
    const int viewHeight = paneHeight - (acrossBar ? across.Thickness() : 0);
    const int width =
        std::min<int>(paneWidth, std::max(1L, page.cx) + (downBar ? down.Thickness() : 0));
    const int height =
        std::min<int>(paneHeight, std::max(1L, page.cy) + (acrossBar ? across.Thickness() : 0));
    scroll_.x = across.Set(page.cx, acrossBar ? viewWidth : page.cx, scroll_.x);
    scroll_.y = down.Set(page.cy, downBar ? viewHeight : page.cy, scroll_.y);
    MoveWindow(hwnd_, pane.left, pane.top, width, height, TRUE);
}

void CPageCanvas::ScrollTo(int x, int y) {
    RECT client{};
    GetClientRect(hwnd_, &client);
    const SIZE page = Size();
    x = ScrollBar(hwnd_, SB_HORZ).Set(page.cx, std::min<int>(client.right, page.cx), x);
    y = ScrollBar(hwnd_, SB_VERT).Set(page.cy, std::min<int>(client.bottom, page.cy), y);
    if (x == scroll_.x && y == scroll_.y)
        return;
    EndWordsEdit(true);
    scroll_ = {x, y};
    // A drag goes on under the pointer, which now stands over another part of the page.
    if (mode_ != Mode::None) {
        POINT pointer{};
        GetCursorPos(&pointer);
        ScreenToClient(hwnd_, &pointer);
        OnMouseMove(ToContent(pointer));
    }
    Redraw();
}

void CPageCanvas::OnScroll(int bar, int code) {
    const ScrollBar scrollBar(hwnd_, bar);
    if (bar == SB_HORZ)
        ScrollTo(scrollBar.Target(code, scroll_.x, kScrollLine), scroll_.y);
    else
        ScrollTo(scroll_.x, scrollBar.Target(code, scroll_.y, kScrollLine));
}

void CPageCanvas::OnWheel(int delta, WPARAM keys, POINT screen, bool sideways) {
    if ((keys & MK_CONTROL) != 0 && !sideways) {
        wheelRest_ += delta;
        const int steps = wheelRest_ / WHEEL_DELTA;
        wheelRest_ -= steps * WHEEL_DELTA;
        POINT anchor = screen;
        ScreenToClient(hwnd_, &anchor);
        for (int i = 0; i < std::abs(steps); ++i)
            ZoomAt(NextZoom(zoom_, steps), anchor);
        if (steps != 0)
            Notify(false);
        return;
    }
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    if (lines == WHEEL_PAGESCROLL)
        lines = 10;
    const int distance = delta * static_cast<int>(lines) * kScrollLine / WHEEL_DELTA;
    // The wheel turned away from the user scrolls down; the tilt to the right scrolls right.
    if (sideways)
        ScrollTo(scroll_.x + distance, scroll_.y);
    else if ((keys & MK_SHIFT) != 0)
        ScrollTo(scroll_.x - distance, scroll_.y);
    else
        ScrollTo(scroll_.x, scroll_.y - distance);
}

POINT CPageCanvas::ToContent(POINT client) const {
    return {client.x + scroll_.x, client.y + scroll_.y};
}

SIZE CPageCanvas::Size() const {
    if (!renderer_)
        return {0, 0};
    return {ToClient(renderer_->Width()), ToClient(renderer_->Height())};
}

void CPageCanvas::ShowGrid(bool on) {
    gridShown_ = on;
    Redraw();
}

void CPageCanvas::Redraw() {
    if (hwnd_)
        InvalidateRect(hwnd_, nullptr, FALSE);
}

int CPageCanvas::ToPage(int client) const {
    // Rounded down, also left of the page, so that a pixel maps to the page pixel it shows.
    const int scaled = client * 100;
    return scaled >= 0 ? scaled / zoom_ : -((-scaled + zoom_ - 1) / zoom_);
}

int CPageCanvas::ToClient(int page) const {
    return page * zoom_ / 100;
}

RECT CPageCanvas::ClientRectOf(const Rect& position) const {
    return {ToClient(position.left), ToClient(position.top), ToClient(position.right),
            ToClient(position.bottom)};
}

Rect CPageCanvas::RubberBand() const {
    const int x1 = ToPage(start_.x), y1 = ToPage(start_.y);
    const int x2 = ToPage(current_.x), y2 = ToPage(current_.y);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

LRESULT CPageCanvas::WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(wParam, ToContent({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
        return 0;
    case WM_LBUTTONDBLCLK: {
        const POINT point = ToContent({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        OnLButtonDown(wParam, point);
        // Told when the press ends: what it opens (a box, a dialog, a page) follows the drag.
        if (editor_)
            doubleClicked_ = editor_->HitTest(ToPage(point.x), ToPage(point.y));
        if (mode_ == Mode::None)
            PostDoubleClick();
        return 0;
    }
    case WM_MOUSEMOVE:
        OnMouseMove(ToContent({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(ToContent({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
        PostDoubleClick();
        return 0;
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lParam) == wordsBox_.Hwnd() && HIWORD(wParam) == EN_KILLFOCUS)
            EndWordsEdit(true); // a click elsewhere takes the words
        return 0;
    case WM_HSCROLL:
        OnScroll(SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        OnScroll(SB_VERT, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        OnWheel(GET_WHEEL_DELTA_WPARAM(wParam), GET_KEYSTATE_WPARAM(wParam),
                {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, message == WM_MOUSEHWHEEL);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd_)
            OnCaptureLost();
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && OnSetCursor())
            return TRUE;
        break;
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTTAB;
    case WM_KEYDOWN:
        if (OnKeyDown(static_cast<UINT>(wParam)))
            return 0;
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        return 0;
    case DesignerMessages::kWordsRefused:
        OnWordsRefused();
        return 0;
    default:
        break;
    }
    return CWindowBase::WindowMessage(message, wParam, lParam);
}

void CPageCanvas::OnPaint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(hwnd_, &paint);
    RECT client{};
    GetClientRect(hwnd_, &client);
    if (client.right > 0 && client.bottom > 0) {
        OffscreenBuffer buffer(dc, client.right, client.bottom);
        FillRect(buffer.Dc(), &client, GetSysColorBrush(COLOR_APPWORKSPACE));
        // Everything below is drawn in zoomed page pixels, shifted by the scrolling.
        SetViewportOrgEx(buffer.Dc(), -scroll_.x, -scroll_.y, nullptr);
        StartupMark("designer: canvas paint begins");
        PaintPage(buffer.Dc());
        StartupMark("designer: canvas painted");
        if (editor_) {
            for (const EditorObject& object : editor_->Objects())
                if (object.selected)
                    CSelectFrame::Draw(buffer.Dc(), ClientRectOf(object.position), object.locked);
        }
        if (mode_ == Mode::Rubber) {
            const RECT band{std::min(start_.x, current_.x), std::min(start_.y, current_.y),
                            std::max(start_.x, current_.x), std::max(start_.y, current_.y)};
            DrawFocusRect(buffer.Dc(), &band);
        }
        SetViewportOrgEx(buffer.Dc(), 0, 0, nullptr);
        buffer.Present();
    }
    EndPaint(hwnd_, &paint);
}

// The page is drawn at its own size, then shown at the zoom.
void CPageCanvas::PaintPage(HDC dc) {
    if (!renderer_ || renderer_->Width() <= 0 || renderer_->Height() <= 0)
        return;
    const int width = renderer_->Width(), height = renderer_->Height();
    const MemoryDC page(dc);
    if (!pageBitmap_ || pageBitmapSize_.cx != width || pageBitmapSize_.cy != height) {
        pageBitmap_ = CreateTopDownDib(dc, width, height);
        pageBitmapSize_ = {width, height};
    }
    if (!page || !pageBitmap_)
        return;
    const ScopedSelect select(page.Get(), pageBitmap_.Get());
    renderer_->Paint(page.Get());
    if (gridShown_)
        PaintGrid(page.Get());
    if (zoom_ == 100) {
        BitBlt(dc, 0, 0, width, height, page.Get(), 0, 0, SRCCOPY);
    } else {
        // Only the page pixels in view, whole: a stretch clipped by the device rounds its source
        // edge and shifts the picture by up to a zoomed pixel.
        RECT client{};
        GetClientRect(hwnd_, &client);
        const int left = std::clamp(ToPage(scroll_.x), 0, width);
        const int top = std::clamp(ToPage(scroll_.y), 0, height);
        const int right = std::clamp(ToPage(scroll_.x + client.right) + 1, left, width);
        const int bottom = std::clamp(ToPage(scroll_.y + client.bottom) + 1, top, height);
        const int saved = SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, ToClient(left), ToClient(top), ToClient(right) - ToClient(left),
                   ToClient(bottom) - ToClient(top), page.Get(), left, top, right - left,
                   bottom - top, SRCCOPY);
        SetStretchBltMode(dc, saved);
    }
}

void CPageCanvas::PaintGrid(HDC dc) {
    const int step = editor_ ? std::max(2, editor_->Grid().step) : 10;
    for (int y = 0; y < renderer_->Height(); y += step)
        for (int x = 0; x < renderer_->Width(); x += step)
            SetPixelV(dc, x, y, RGB(128, 128, 128));
}

bool CPageCanvas::GripUnder(POINT point, int& index, Grip& grip) const {
    if (!editor_)
        return false;
    const auto& objects = editor_->Objects();
    for (int i = static_cast<int>(objects.size()) - 1; i >= 0; --i) {
        const EditorObject& object = objects[static_cast<size_t>(i)];
        if (object.selected && !object.locked &&
            CSelectFrame::GripAt(ClientRectOf(object.position), point, grip)) {
            index = i;
            return true;
        }
    }
    return false;
}

void CPageCanvas::OnLButtonDown(WPARAM flags, POINT point) {
    SetFocus(hwnd_);
    if (!editor_ || mode_ != Mode::None)
        return;
    start_ = current_ = point;
    pressed_ = {ToPage(point.x), ToPage(point.y)};
    const bool add = (flags & MK_CONTROL) != 0 || KeyDown(VK_CONTROL);
    int index = -1;
    Grip grip = Grip::kTopLeft;
    if (!add && GripUnder(point, index, grip)) {
        editor_->BeginResize(index, grip);
        if (renderer_)
            renderer_->BeginDrag(*editor_,
                                 {editor_->Objects()[static_cast<size_t>(index)].section});
        mode_ = Mode::Resize;
        SetCapture(hwnd_);
        return;
    }
    const int hit = editor_->HitTest(ToPage(point.x), ToPage(point.y));
    if (hit >= 0) {
        if (add) {
            editor_->ToggleSelected(hit);
        } else {
            if (!editor_->Objects()[static_cast<size_t>(hit)].selected)
                editor_->Select(hit);
            editor_->BeginMove();
            if (renderer_) {
                std::vector<std::wstring> moving;
                for (const EditorObject& object : editor_->Objects())
                    if (object.selected && !object.locked)
                        moving.push_back(object.section);
                renderer_->BeginDrag(*editor_, moving);
            }
            mode_ = Mode::Move;
        }
    } else {
        if (!add)
            editor_->ClearSelection();
        rubberAdds_ = add;
        mode_ = Mode::Rubber;
    }
    if (mode_ != Mode::None)
        SetCapture(hwnd_);
    Notify(false);
}

// point in zoomed page pixels, as for the other mouse handlers.
void CPageCanvas::OnMouseMove(POINT point) {
    PostMessageW(GetParent(hwnd_), DesignerMessages::kCanvasPointer,
                 static_cast<WPARAM>(ToPage(point.x)), static_cast<LPARAM>(ToPage(point.y)));
    if (mode_ == Mode::None || !editor_)
        return;
    current_ = point;
    if (mode_ == Mode::Move || mode_ == Mode::Resize)
        DragTo(point);
    InvalidateRect(hwnd_, nullptr, FALSE);
    UpdateWindow(hwnd_);
}

void CPageCanvas::DragTo(POINT point) {
    // Truncated toward zero: a drag and the same drag back end where they began.
    editor_->DragTo((point.x - start_.x) * 100 / zoom_, (point.y - start_.y) * 100 / zoom_);
}

void CPageCanvas::OnLButtonUp(POINT point) {
    if (mode_ == Mode::None)
        return;
    current_ = point;
    const Mode mode = mode_;
    mode_ = Mode::None; // before the capture goes, which would cancel the drag
    ReleaseCapture();
    if (!editor_)
        return;
    if (mode == Mode::Rubber) {
        const Rect band = RubberBand();
        const bool dragged = band.right > band.left || band.bottom > band.top;
        if (dragged)
            editor_->SelectInside(band, rubberAdds_);
        clicked_ = dragged ? std::nullopt : std::optional<PagePoint>(pressed_);
        Notify(false);
        return;
    }
    // The release point counts: the moves before it may have been merged or not sent at all.
    if (mode == Mode::Move || mode == Mode::Resize)
        DragTo(point);
    const bool changed = editor_->EndDrag();
    clicked_ = changed ? std::nullopt : std::optional<PagePoint>(pressed_);
    if (renderer_)
        renderer_->EndDrag();
    Notify(changed);
}

void CPageCanvas::OnCaptureLost() {
    if (mode_ == Mode::None || !editor_)
        return;
    if (editor_->IsDragging())
        editor_->CancelDrag();
    if (renderer_)
        renderer_->EndDrag();
    mode_ = Mode::None;
    doubleClicked_.reset();
    Notify(true);
}

bool CPageCanvas::OnKeyDown(UINT key) {
    if (!editor_)
        return false;
    if (mode_ != Mode::None) {
        if (key == VK_ESCAPE)
            OnCaptureLost();
        return true;
    }
    const int step = KeyDown(VK_SHIFT) ? std::max(1, editor_->Grid().step) : 1;
    switch (key) {
    case VK_LEFT:
        Notify(editor_->NudgeSelection(-step, 0));
        return true;
    case VK_RIGHT:
        Notify(editor_->NudgeSelection(step, 0));
        return true;
    case VK_UP:
        Notify(editor_->NudgeSelection(0, -step));
        return true;
    case VK_DOWN:
        Notify(editor_->NudgeSelection(0, step));
        return true;
    case VK_TAB:
        editor_->SelectNext();
        Notify(false);
        return true;
    case VK_DELETE:
        Notify(editor_->DeleteSelection());
        return true;
    case VK_F2: {
        const std::vector<int> selection = editor_->Selection();
        if (selection.size() != 1 || !EditWords(selection.front()))
            MessageBeep(MB_OK);
        return true;
    }
    default:
        return false;
    }
}

bool CPageCanvas::OnSetCursor() {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(hwnd_, &point);
    point = ToContent(point);
    int index = -1;
    Grip grip = Grip::kTopLeft;
    if (mode_ == Mode::None && GripUnder(point, index, grip)) {
        SetCursor(CSelectFrame::CursorOf(grip));
        return true;
    }
    return false;
}

void CPageCanvas::Notify(bool pageChanged) {
    InvalidateRect(hwnd_, nullptr, FALSE);
    SendMessageW(GetParent(hwnd_), DesignerMessages::kCanvasChanged, pageChanged ? 1 : 0, 0);
}
