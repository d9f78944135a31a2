#include "ui/CUIGroupBox.h"

#include "model/CGrid.h"
#include "model/ColorShade.h"
#include "model/ObjectRecord.h"
#include "model/PagePlan.h"
#include "model/SectionRecord.h"
#include "ui/CMIRO_Draw.h"
#include "win/GdiHandles.h"

#include <string>

namespace {

void FrameOnePixel(HDC dc, const Rect& r, Color color) {
    RECT rect{r.left, r.top, r.right, r.bottom};
    UniqueBrush brush(CreateSolidBrush(color));
    FrameRect(dc, &rect, brush.Get());
}

} // namespace

std::unique_ptr<CUIBasisObj> CUIGroupBox::FromPlan(const PlannedObject& planned,
                                                   const Rect& pageRect, HWND parent,
                                                   const CGrid& grid) {
    auto box = std::make_unique<CUIGroupBox>();
    // The grid has to be set before ReadRecord, which uses it to place the box; Create in turn
    // needs the bar computed there.
    box->SetGrid(&grid);
    box->ReadRecord(planned.record);
    box->Create(ObjectKind::GroupBox, parent, planned.id, pageRect, box->Bar());
    return box;
}

CUIGroupBox::CUIGroupBox() = default;

void CUIGroupBox::ReadRecord(const std::wstring& record) {
    const ObjectRecord keys(ObjectKind::GroupBox, record);
    box_ = keys.Rectangle(L"POSITION");
    if (grid_)
        box_ = grid_->Place(box_);
    barHeight_ = keys.Integer(L"BARHEIGHT");
    barStyle_.SetByName(keys.Text(L"BARSTYLE"));
    bar_ = {box_.left, box_.top, box_.right, box_.top + barHeight_};
    CUIBasisObj::ReadRecord(record);
    textColor_ = keys.Colour(L"TEXTCOLOR");
    frameColor_ = keys.Colour(L"FRCOLOR");
    barColor_ = keys.Colour(L"BARCOLOR");
    bkColor_ = keys.Colour(L"BKCOLOR");
    bkTransparent_ = keys.Flag(L"BKTRANSPARENT");
    alignCenter_ = keys.Flag(L"ALIGNCENTER");
    font_.ReadRecord(record);
}

void CUIGroupBox::SetTextFromRecord(const std::wstring& record) {
    // Invalidated before reading, while box_ still holds the old area; otherwise a moved box would
    // leave its former image behind.
    InvalidateAround(box_);
    Rect oldBox = box_;
    ReadRecord(record);
    CUIBasisObj::SetTextFromRecord(record);
    if (box_ != oldBox)
        SetRect(bar_.left, bar_.top, bar_.right, bar_.bottom, true);
    InvalidateAround(box_);
}

void CUIGroupBox::WriteRecord(std::wstring& record) const {
    CUIBasisObj::WriteRecord(record);
    AppendEntry(record, L"POSITION", RectValue(box_));
    AppendEntry(record, L"BARHEIGHT", std::to_wstring(barHeight_));
    AppendEntry(record, L"BARSTYLE", barStyle_.CurrentName());
    AppendEntry(record, L"TEXTCOLOR", ColorValue(textColor_));
    AppendEntry(record, L"FRCOLOR", ColorValue(frameColor_));
    AppendEntry(record, L"BARCOLOR", ColorValue(barColor_));
    AppendEntry(record, L"BKCOLOR", ColorValue(bkColor_));
    AppendEntry(record, L"BKTRANSPARENT", bkTransparent_ ? L"1" : L"0");
    AppendEntry(record, L"ALIGNCENTER", alignCenter_ ? L"1" : L"0");
    font_.WriteRecord(record);
}

void CUIGroupBox::Draw(HDC dc) {
    if (!parent_)
        return;
    CUIBasisObj::Draw(dc);
    ScopedDCState state(dc);
    bool fontSelected = font_.Select(dc);
    const bool win8 = barStyle_.Is(BarStyle::Win8);
    if (!bkTransparent_) {
        RECT box{box_.left, box_.top, box_.right, box_.bottom};
        UniqueBrush background(CreateSolidBrush(bkColor_));
        FillRect(dc, &box, background.Get());
    }
    FrameOnePixel(dc, box_, frameColor_);
    // The second frame's top edge is the line under the bar. For a box top of 10 and a bar height
    // of 20 it lies on row 29, the bar's last, or on row 30 in WIN8.
    FrameOnePixel(dc, {box_.left, box_.top + barHeight_ - (win8 ? 0 : 1), box_.right, box_.bottom},
                  frameColor_);
    SetTextColor(dc, textColor_);

    // One pixel keeps the fill off the frame; WIN8 takes two, leaving a margin between frame and
    // fill.
    const int inset = win8 ? 2 : 1;
    Rect fill{bar_.left + inset, bar_.top + inset, bar_.right - inset, bar_.bottom - inset};
    if (barStyle_.Is(BarStyle::Gradient)) {
        CMIRO_Draw::VerticalGradient(Lighter(barColor_, 32), fill, dc, Darker(barColor_, 32));
    } else if (!fill.IsEmpty()) {
        RECT rect{fill.left, fill.top, fill.right, fill.bottom};
        UniqueBrush bar(CreateSolidBrush(barColor_));
        FillRect(dc, &rect, bar.Get());
    }

    RECT title{bar_.left + 2, bar_.top + 2, bar_.right - 2, bar_.bottom - 2};
    SetBkMode(dc, TRANSPARENT);
    if (alignCenter_) {
        DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &title,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
        title.left += 2;
        // Left-aligned titles may wrap and start at the top, while centred ones stay on one line.
        DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &title, DT_WORDBREAK);
    }
    if (fontSelected)
        font_.Deselect(dc);
}
