#include "ui/CUIButton.h"

#include "model/ButtonLayout.h"
#include "model/CMenuDoc.h"
#include "model/ColorShade.h"
#include "model/ObjectRecord.h"
#include "model/PagePlan.h"
#include "model/SectionRecord.h"
#include "ui/CMIRO_Draw.h"
#include "ui/CUIListbox.h"
#include "ui/CUIPopupMenu.h"
#include "win/GdiHandles.h"

#include <algorithm>

namespace {

constexpr Color kGrey = MakeColor(128, 128, 128);
constexpr int kShade = 24;
constexpr int kHyperShade = 32;

// One palette of the WINDOWS look: the outline, the thin ring inside it, and the upper and lower
// halves of the face.
struct WindowsColors {
    Color border, ring, upper, lower;
};

} // namespace

// The grid goes unused here: planned.position is handed to Make as it stands.
std::unique_ptr<CUIBasisObj> CUIButton::FromPlan(const PlannedObject& planned, const Rect& pageRect,
                                                 HWND parent, const CGrid&) {
    auto button = std::make_unique<CUIButton>();
    button->Make(planned.record, pageRect, parent, planned.id, planned.position);
    return button;
}

// These defaults match the ones ReadButtonRecord falls back to for position, style and frame type,
// so a button without a record starts out like one with an empty record.
CUIButton::CUIButton() {
    position_ = {0, 0, 100, 30};
    kind_ = ObjectKind::Button;
    style_.Set(ButtonStyle::Windows);
    frameType_.Set(FrameType::Frame3D);
}

// Defined here because the header only forward-declares the popup menu and list box classes, and
// unique_ptr needs the complete types to delete them.
CUIButton::~CUIButton() = default;

void CUIButton::AttachPopupMenu(std::unique_ptr<CUIPopupMenu> popup) {
    popup_ = std::move(popup);
    option_ = L"POPUPMENU";
}

void CUIButton::AttachListBox(std::unique_ptr<CUIListbox> listBox) {
    listBox_ = std::move(listBox);
    option_ = L"LISTBOX";
    // The link is handed over at this moment, so attach the list box after the button's record has
    // been read.
    if (listBox_)
        listBox_->SetLinkTemplate(link_);
}

// Ownership passes to the caller and listBox_ becomes null; option_ keeps its value.
std::unique_ptr<CUIListbox> CUIButton::DetachListBox() {
    return std::move(listBox_);
}

namespace {

bool HasPictureStyle(ButtonStyle style) {
    return style == ButtonStyle::Image || style == ButtonStyle::Bitmap;
}

} // namespace

std::wstring CUIButton::PictureFile(const std::wstring& record) {
    const ObjectRecord keys(ObjectKind::Button, record);
    CNamedEnum<ButtonStyle> style(KindRow(ObjectKind::Button).NamesOf(L"TYPE"),
                                  ButtonStyle::Unknown);
    style.SetByName(keys.Text(L"TYPE"));
    return HasPictureStyle(style.Value()) ? keys.Text(L"IMAGEFILE") : std::wstring();
}

void CUIButton::ReadButtonRecord(const std::wstring& record) {
    const ObjectRecord keys(ObjectKind::Button, record);
    style_.SetByName(keys.Text(L"TYPE"));
    // Until the button is placed: Make gives it the page plan's position.
    position_ = GetRect(record, L"POSITION", Rect{0, 0, 100, 30});
    textColor_ = keys.Colour(L"TEXTCOLOR");
    bkColor_ = keys.Colour(L"BKCOLOR");
    frameColor_ = keys.Colour(L"FRCOLOR");
    frameType_.SetByName(keys.Text(L"FRAMETYPE"));
    bkTransparent_ = keys.Flag(L"BKTRANSPARENT");
    imageFile_ = keys.Text(L"IMAGEFILE");
    font_.ReadRecord(record);
    CUIBasisObj::ReadRecord(record);
    link_.ReadFromRecord(record);
    SetText(link_.LinkText());
}

void CUIButton::Make(const std::wstring& record, const Rect& pageRect, HWND parent, int id,
                     const Rect& position) {
    ReadButtonRecord(record);
    // Must precede ApplySizeRules, which needs parent_ to measure hypertext. The position passed
    // on is the planned one from the caller, not the POSITION entry just read.
    Create(ObjectKind::Button, parent, id, pageRect, position);
    // The WINDOWS look draws its own border in DrawWindows, so a frame type named in the record is
    // dropped before the size rules see it.
    if (style_.Is(ButtonStyle::Windows))
        frameType_.Set(FrameType::Null);
    if (HasPictureStyle(style_.Value()))
        LoadPicture();
    ApplySizeRules();
}

// Fills picture_ and its measurements for the IMAGE and BITMAP styles. Without a usable picture
// the button falls back to the WINDOWS style, so it still has a face to draw and the size rules
// work with the style really shown.
void CUIButton::LoadPicture() {
    if (imageFile_.empty()) {
        style_.Set(ButtonStyle::Windows);
        return;
    }
    bool loaded = false;
    if (const CMenuDoc* document = CMenuDoc::Current())
        loaded = document->LoadPicture(imageFile_, picture_);
    else
        loaded = picture_.LoadFromFile(imageFile_);
    if (!loaded || !picture_.IsValid()) {
        style_.Set(ButtonStyle::Windows);
        return;
    }
    pictureWidth_ = picture_.GetWidth();
    pictureHeight_ = picture_.GetHeight();
    if (style_.Is(ButtonStyle::Bitmap)) {
        stateHeight_ = ButtonLayout::BitmapStateHeight(pictureHeight_);
        // A picture too low for three strips has nothing to show per state.
        if (stateHeight_ <= 0)
            style_.Set(ButtonStyle::Windows);
    }
}

// Passes the measured picture and text sizes to ButtonLayout, which returns the new position.
// Sizes that don't apply to the style stay at their initial values, so LoadPicture has to run
// first for the picture styles.
void CUIButton::ApplySizeRules() {
    ButtonLayout::SizeInputs inputs;
    inputs.pictureWidth = pictureWidth_;
    inputs.pictureHeight = pictureHeight_;
    inputs.stateHeight = stateHeight_;
    if (style_.Is(ButtonStyle::HyperText) && parent_) {
        // Measured in the window's current font, as one line.
        const WindowDC dc(parent_);
        if (dc.Get()) {
            SIZE extent{};
            GetTextExtentPoint32W(dc.Get(), text_.c_str(), static_cast<int>(text_.size()), &extent);
            inputs.textWidth = extent.cx;
            inputs.textHeight = extent.cy;
        }
    }
    // The rules work on a local copy of the frame type and may change it; the member is updated
    // only when they did.
    FrameType frame = frameType_.Value();
    position_ = ButtonLayout::ApplySizeRules(position_, style_.Value(), frame, inputs);
    if (frame != frameType_.Value())
        frameType_.Set(frame);
}

// Only the right and bottom edges move. With a position of {10, 10, 110, 40} and a thickness of 2
// the result is {10, 10, 112, 42}.
Rect CUIButton::OuterRect() const {
    const int thickness = ButtonLayout::FrameThickness(frameType_.Value());
    return {position_.left, position_.top, position_.right + thickness,
            position_.bottom + thickness};
}

// Left and top count as inside, right and bottom as outside, as in GDI rectangles: for an outer
// rectangle from 10 to 112, x = 111 hits and x = 112 misses.
bool CUIButton::InOuter(int x, int y) const {
    const Rect outer = OuterRect();
    return x >= outer.left && x < outer.right && y >= outer.top && y < outer.bottom;
}

void CUIButton::Select(bool on) {
    CUIBasisObj::Select(on);
    Enable(!on);
}

void CUIButton::SetFocused(bool on) {
    if (focused_ == on)
        return;
    focused_ = on;
    InvalidateAround(position_);
}

void CUIButton::OnLButtonDown(unsigned flags, int x, int y) {
    if (!parent_)
        return;
    CUIBasisObj::OnLButtonDown(flags, x, y);
    // A selected button was disabled by Select and has to stay so while it is being edited.
    if (!selected_)
        Enable(true);
    if (!InOuter(x, y))
        return;
    // The status flag is what the drawing code looks at; pressed_ keeps a repeated press from
    // causing another repaint.
    status_.Set(CMIRO_ObjStatus::kPressed, true);
    if (!pressed_) {
        pressed_ = true;
        InvalidateAround(position_);
    }
}

void CUIButton::OnLButtonUp(unsigned flags, int x, int y) {
    if (!parent_)
        return;
    CUIBasisObj::OnLButtonUp(flags, x, y);
    // Wherever the press began: a release over the button runs it.
    if (Contains(x, y))
        SendMessageW(parent_, WM_COMMAND, MAKEWPARAM(id_, 0), 0);
    // Cleared wherever the release happens, so a press that is dragged off the button doesn't
    // leave it drawn as pressed.
    status_.Set(CMIRO_ObjStatus::kPressed, false);
    if (pressed_) {
        pressed_ = false;
        InvalidateAround(position_);
    }
}

// The hover message goes out once per entry: moves within the button find hovered_ already set.
// Leaving is noticed here by a later move outside the outer rectangle, which also arms the next
// message.
void CUIButton::OnMouseMove(unsigned flags, int x, int y) {
    if (!parent_)
        return;
    CUIBasisObj::OnMouseMove(flags, x, y);
    if (InOuter(x, y)) {
        status_.Set(CMIRO_ObjStatus::kHover, true);
        if (!hovered_) {
            hovered_ = true;
            InvalidateAround(position_);
            SendHover();
        }
        return;
    }
    status_.Set(CMIRO_ObjStatus::kHover, false);
    if (hovered_) {
        hovered_ = false;
        InvalidateAround(position_);
    }
}

void CUIButton::SendHover() {
    // Lives on the stack, and the tooltip is a bare pointer. SendMessageW returns after the window
    // procedure has finished, so a receiver must copy whatever it wants to keep.
    CUIButtonHover hover{};
    hover.header.hwndFrom = nullptr;
    hover.header.idFrom = static_cast<UINT_PTR>(id_);
    hover.header.code = kHoverCode;
    hover.bottomLeft = {position_.left, position_.bottom};
    hover.position = {position_.left, position_.top, position_.right, position_.bottom};
    hover.tooltip = link_.Tooltip().c_str();
    SendMessageW(parent_, kHoverMessage, static_cast<WPARAM>(id_),
                 reinterpret_cast<LPARAM>(&hover));
}

// Pressed wins over hovered or focused, so a button pressed under the mouse turns darker rather
// than lighter.
Color CUIButton::StateFill() const {
    if (status_.Has(CMIRO_ObjStatus::kPressed))
        return Darker(bkColor_, kShade);
    if (status_.Has(CMIRO_ObjStatus::kHover) || focused_)
        return Lighter(bkColor_, kShade);
    return bkColor_;
}

void CUIButton::DrawFrame(HDC dc, Rect& rect) {
    const bool disabled = status_.Has(CMIRO_ObjStatus::kDisabled);
    const bool pressed = status_.Has(CMIRO_ObjStatus::kPressed);
    const bool hovered = status_.Has(CMIRO_ObjStatus::kHover);
    const FrameType type = frameType_.Value();
    // Draws a one-pixel frame and shrinks rect to what lies inside it. From {0, 0, 102, 32} the
    // frame rectangle is {0, 0, 101, 31} and rect becomes {1, 1, 100, 30}. The shrinking happens
    // even when draw is false, so the content doesn't jump when a frame appears.
    auto line = [&](Color color, bool draw) {
        Rect frame{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
        if (draw) {
            UniqueBrush brush(CreateSolidBrush(color));
            RECT r{frame.left, frame.top, frame.right, frame.bottom};
            FrameRect(dc, &r, brush.Get());
        }
        rect = {frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
    };
    if (type == FrameType::Frame3D) {
        if (disabled)
            line(kGrey, true);
        else
            CMIRO_Draw::Frame3D(dc, rect, pressed);
    } else if (type == FrameType::FrameColor) {
        Color color = frameColor_;
        if (disabled)
            color = kGrey;
        else if (pressed)
            color = Darker(frameColor_, kShade);
        else if ((hovered || focused_) && !selected_)
            color = Lighter(frameColor_, kShade);
        line(color, true);
    } else if (type == FrameType::FrameFocus) {
        // This frame shows only while the button is pressed or hovered, but its space is reserved
        // at all times.
        Color color = disabled ? kGrey : pressed ? Darker(frameColor_, kShade) : frameColor_;
        line(color, pressed || hovered);
    }
}

void CUIButton::Draw(HDC dc) {
    if (!parent_)
        return;
    CUIBasisObj::Draw(dc);
    ScopedDCState state(dc);
    const bool fontSelected = font_.Select(dc);
    const bool disabled = status_.Has(CMIRO_ObjStatus::kDisabled);
    const bool pressed = status_.Has(CMIRO_ObjStatus::kPressed);
    const bool lit = status_.Has(CMIRO_ObjStatus::kHover) || focused_;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, enabled_ ? textColor_ : kGrey);
    const Rect outer = OuterRect();
    // DrawFrame narrows content, which the filled styles then paint; outer keeps the full size for
    // the WINDOWS and BITMAP styles, which paint from the outer corner.
    Rect content = outer;
    if (!style_.Is(ButtonStyle::Windows))
        DrawFrame(dc, content);
    const Rect shrunk{content.left + 2, content.top + 2, content.right - 2, content.bottom - 2};
    const Rect outerShrunk{outer.left + 2, outer.top + 2, outer.right - 2, outer.bottom - 2};

    if (style_.Is(ButtonStyle::Windows)) {
        DrawWindows(dc, outer);
        if (!text_.empty())
            DrawLabel(dc, outerShrunk);
    } else if (style_.Is(ButtonStyle::HalfTransparent)) {
        // Disabled has the same opacity as the resting state and differs by its grey fill; hover
        // or focus doubles it to 64 and a press triples it to 96.
        const BYTE opacity = disabled ? 32 : pressed ? 96 : lit ? 64 : 32;
        CMIRO_Draw::TranslucentFill(disabled ? kGrey : bkColor_, content.left, content.top,
                                    content.right, content.bottom, dc, opacity);
        DrawLabel(dc, content);
    } else if (style_.Is(ButtonStyle::PlainColor) || style_.Is(ButtonStyle::ColorGradient)) {
        const Color fill = StateFill();
        if (style_.Is(ButtonStyle::PlainColor)) {
            UniqueBrush brush(CreateSolidBrush(fill));
            RECT r{content.left, content.top, content.right, content.bottom};
            FillRect(dc, &r, brush.Get());
        } else {
            // Both ends are derived from the state's fill, so the whole gradient shifts with a
            // press or hover.
            CMIRO_Draw::VerticalGradient(Lighter(fill, kShade), content, dc, Darker(fill, kShade));
        }
        if (!text_.empty())
            DrawLabel(dc, shrunk);
    } else if (style_.Is(ButtonStyle::Image)) {
        if (picture_.IsValid())
            picture_.Draw(dc, RECT{content.left, content.top, content.right, content.bottom});
        if (!text_.empty())
            DrawLabel(dc, shrunk);
    } else if (style_.Is(ButtonStyle::Bitmap)) {
        DrawBitmap(dc, outer);
        // Undoes the grey set above for a button that isn't enabled: in this style the label keeps
        // its own colour.
        SetTextColor(dc, textColor_);
        if (!text_.empty())
            DrawLabel(dc, outerShrunk);
    } else if (style_.Is(ButtonStyle::HyperText)) {
        Color color = textColor_;
        if (disabled)
            color = kGrey;
        else if (pressed)
            color = Darker(textColor_, kHyperShade);
        else if (lit)
            color = Lighter(textColor_, kHyperShade);
        SetTextColor(dc, color);
        const int inset = frameType_.Is(FrameType::Null) ? 0 : 2;
        // Drawn from the top left as one line, matching how ApplySizeRules measured the text.
        TextOutW(dc, content.left + inset, content.top + inset, text_.c_str(),
                 static_cast<int>(text_.size()));
    } else {
        // TRANSPARENT and unknown styles.
        if (!disabled && lit)
            CMIRO_Draw::TranslucentFill(MakeColor(0, 0, 0), content.left, content.top,
                                        content.right, content.bottom, dc, 16);
        if (!text_.empty())
            DrawLabel(dc, content);
    }
    if (fontSelected)
        font_.Deselect(dc);
}

void CUIButton::DrawWindows(HDC dc, const Rect& outer) {
    static const WindowsColors kDisabled{MakeColor(64, 64, 64), MakeColor(96, 96, 96),
                                         MakeColor(128, 128, 128), MakeColor(160, 160, 160)};
    static const WindowsColors kPressed{MakeColor(44, 98, 139), MakeColor(188, 176, 186),
                                        MakeColor(216, 238, 250), MakeColor(134, 198, 232)};
    static const WindowsColors kLit{MakeColor(60, 127, 177), MakeColor(248, 252, 254),
                                    MakeColor(230, 245, 253), MakeColor(188, 229, 252)};
    static const WindowsColors kNormal{MakeColor(112, 112, 112), MakeColor(250, 250, 250),
                                       MakeColor(240, 240, 240), MakeColor(214, 214, 214)};
    // The order decides when several states hold at once: disabled first, then pressed, then
    // hovered or focused.
    const WindowsColors& c = !enabled_                                          ? kDisabled
                             : status_.Has(CMIRO_ObjStatus::kPressed)           ? kPressed
                             : status_.Has(CMIRO_ObjStatus::kHover) || focused_ ? kLit
                                                                                : kNormal;
    {
        UniquePen pen(CreatePen(PS_SOLID, 1, c.border));
        UniqueBrush ring(CreateSolidBrush(c.ring));
        // Declared after the pen and brush, so they are deselected before being deleted; GDI
        // objects must not be deleted while selected into a device context.
        ScopedSelect selectPen(dc, pen.Get());
        ScopedSelect selectBrush(dc, ring.Get());
        RoundRect(dc, outer.left, outer.top, outer.right, outer.bottom, 6, 6);
    }
    // Two pixels in from each side: one for the border and one where the ring colour stays
    // visible.
    const Rect inner{outer.left + 2, outer.top + 2, outer.right - 2, outer.bottom - 2};
    // With an outer height of 32 from 0, inner runs from 2 to 30 and mid is 16, so the halves are
    // 2 to 16 and 16 to 30. FillRect leaves out the bottom row, so they meet without overlap; an
    // odd row goes to the lower half.
    const int mid = inner.top + inner.Height() / 2;
    UniqueBrush upper(CreateSolidBrush(c.upper));
    UniqueBrush lower(CreateSolidBrush(c.lower));
    RECT top{inner.left, inner.top, inner.right, mid};
    RECT bottom{inner.left, mid, inner.right, inner.bottom};
    FillRect(dc, &top, upper.Get());
    FillRect(dc, &bottom, lower.Get());
}

// Copies the strip for the current state onto dc, leaving the background visible where the strip
// has the key colour. Plain GDI has no such copy in BitBlt, so it is built from a monochrome mask
// and two raster operations.
void CUIButton::DrawBitmap(HDC dc, const Rect& outer) {
    if (stateHeight_ <= 0)
        return;
    MemoryDC source(dc);
    if (!source.Get())
        return;
    if (!stateBitmap_) {
        // Made on first use; a failure is tried again on the next drawing.
        if (!picture_.MakeBitmap(dc, stateBitmap_, pictureWidth_, pictureHeight_))
            return;
        ScopedSelect select(source.Get(), stateBitmap_.Get());
        // The bottom left pixel of the whole picture sets the key colour for all three strips. It
        // is read once, together with the cached bitmap.
        keyColor_ = GetPixel(source.Get(), 0, pictureHeight_ - 1);
    }
    const int strip = status_.Has(CMIRO_ObjStatus::kPressed)             ? 2
                      : status_.Has(CMIRO_ObjStatus::kHover) || focused_ ? 1
                                                                         : 0;
    // With strips 20 pixels high, the resting state starts at row 0, hover or focus at 20 and
    // pressed at 40.
    const int sourceY = strip * stateHeight_;
    // The picture is cut off at the right, not stretched: one 120 wide on a button 100 wide shows
    // its left 100 columns.
    const int width = std::min(outer.Width(), pictureWidth_);
    const int height = stateHeight_;
    if (width <= 0)
        return;
    ScopedSelect selectSource(source.Get(), stateBitmap_.Get());

    // Mask: 1 where the strip shows the key colour.
    MemoryDC maskDc(dc);
    UniqueBitmap mask(CreateBitmap(width, height, 1, 1, nullptr));
    MemoryDC stripDc(dc);
    UniqueBitmap stripBitmap(CreateCompatibleBitmap(dc, width, height));
    if (!maskDc.Get() || !mask || !stripDc.Get() || !stripBitmap)
        return;
    ScopedSelect selectMask(maskDc.Get(), mask.Get());
    ScopedSelect selectStrip(stripDc.Get(), stripBitmap.Get());
    // When BitBlt converts colour to monochrome, pixels equal to the source's background colour
    // become 1 and the others 0, so the key must be set before the mask is made.
    SetBkColor(source.Get(), keyColor_);
    BitBlt(maskDc.Get(), 0, 0, width, height, source.Get(), 0, sourceY, SRCCOPY);

    // The strip with its key pixels blackened.
    BitBlt(stripDc.Get(), 0, 0, width, height, source.Get(), 0, sourceY, SRCCOPY);
    // Going from monochrome to colour, 0 bits take the target's text colour and 1 bits its
    // background colour. Black and white turn the mask into all-zero or all-one pixels for the
    // raster operations.
    SetTextColor(stripDc.Get(), RGB(0, 0, 0));
    SetBkColor(stripDc.Get(), RGB(255, 255, 255));
    BitBlt(stripDc.Get(), 0, 0, width, height, maskDc.Get(), 0, 0, 0x00220326); // DSna

    // The destination cleared where the strip is opaque, then the strip put in.
    const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF oldBk = SetBkColor(dc, RGB(255, 255, 255));
    BitBlt(dc, outer.left, outer.top, width, height, maskDc.Get(), 0, 0, SRCAND);
    BitBlt(dc, outer.left, outer.top, width, height, stripDc.Get(), 0, 0, SRCPAINT);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBk);
}

void CUIButton::DrawLabel(HDC dc, const Rect& rect) {
    // DT_VCENTER works only together with DT_SINGLELINE, which doesn't break at line feeds; text
    // containing them is therefore split and placed line by line below.
    const UINT flags = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_WORDBREAK;
    if (text_.find(L'\n') == std::wstring::npos) {
        RECT r{rect.left, rect.top, rect.right, rect.bottom};
        DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &r, flags);
        return;
    }
    const std::vector<std::wstring> lines = ButtonLayout::SplitLines(text_);
    SIZE extent{};
    // Only the height is used, as the height of one line, since this call doesn't honour line
    // breaks.
    GetTextExtentPoint32W(dc, text_.c_str(), static_cast<int>(text_.size()), &extent);
    const ButtonLayout::Block block = ButtonLayout::CentreLines(rect.top, rect.Height(), extent.cy,
                                                                static_cast<int>(lines.size()));
    int y = block.firstTop;
    // The layout decides how many lines are drawn, and its count must not exceed lines.size().
    // With firstTop 14 and a line height of 16, two lines take 14 to 30 and 30 to 46.
    for (int i = 0; i < block.lines; ++i) {
        RECT r{rect.left, y, rect.right, y + extent.cy};
        DrawTextW(dc, lines[i].c_str(), static_cast<int>(lines[i].size()), &r, flags);
        y += extent.cy;
    }
}
