#include "ui/CUITooltip.h"

#include "base/PathUtil.h"
#include "base/Text.h"
#include "model/ObjectRecord.h"
#include "model/PagePlan.h"
#include "model/SectionRecord.h"
#include "win/GdiHandles.h"

std::unique_ptr<CUIBasisObj> CUITooltip::FromPlan(const PlannedObject& planned,
                                                  const Rect& pageRect, HWND parent,
                                                  const CGrid& grid) {
    auto tooltip = std::make_unique<CUITooltip>();
    tooltip->SetGrid(&grid); // the area is kept inside the page while reading
    tooltip->ReadRecord(planned.record);
    tooltip->Create(ObjectKind::Tooltip, parent, planned.id, pageRect, planned.position);
    return tooltip;
}

void CUITooltip::ReadRecord(const std::wstring& record) {
    const ObjectRecord keys(ObjectKind::Tooltip, record);
    area_ = keys.Rectangle(L"POSITION");
    if (grid_)
        area_ = grid_->Place(area_);
    CUIBasisObj::ReadRecord(record);
    defaultText_ = text_;
    tooltipOn_ = keys.Flag(L"TOOLTIPEN");
    textColor_ = keys.Colour(L"TEXTCOLOR");
    bkColor_ = keys.Colour(L"BKCOLOR");
    transparent_ = keys.Flag(L"TRANSPARENT");
    font_.ReadRecord(record);
}

void CUITooltip::WriteRecord(std::wstring& record) const {
    CUIBasisObj::WriteRecord(record);
    AppendEntry(record, L"TOOLTIPEN", tooltipOn_ ? L"1" : L"0");
    AppendEntry(record, L"POSITION", RectValue(area_));
    AppendEntry(record, L"TRANSPARENT", transparent_ ? L"1" : L"0");
    AppendEntry(record, L"BKCOLOR", ColorValue(bkColor_));
    AppendEntry(record, L"TEXTCOLOR", ColorValue(textColor_));
    font_.WriteRecord(record);
}

void CUITooltip::SetTextFromRecord(const std::wstring& record) {
    InvalidateAround(area_);
    shownText_.clear();
    ReadRecord(record);
    CUIBasisObj::SetTextFromRecord(record);
    if (area_ != position_)
        SetRect(area_.left, area_.top, area_.right, area_.bottom, true);
    position_ = area_; // also without a window, which SetRect ignores
    InvalidateAround(area_);
}

const std::wstring& CUITooltip::ShownText() const {
    return shownText_.empty() ? defaultText_ : shownText_;
}

void CUITooltip::Draw(HDC dc) {
    if (!parent_ || !tooltipOn_)
        return;
    CUIBasisObj::Draw(dc);
    ScopedDCState state(dc);
    const bool selected = font_.Select(dc);
    SetBkMode(dc, TRANSPARENT);
    RECT area{area_.left, area_.top, area_.right, area_.bottom};
    if (!transparent_) {
        UniqueBrush background(CreateSolidBrush(bkColor_));
        FillRect(dc, &area, background.Get());
    }
    SetTextColor(dc, textColor_);
    RECT textRect{area.left + 2, area.top + 2, area.right - 2, area.bottom - 2};
    const std::wstring& text = ShownText();
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
              DT_LEFT | DT_TOP | DT_WORDBREAK);
    if (selected)
        font_.Deselect(dc);
}

void CUITooltip::SetHoverText(HDC dc, const std::wstring& text) {
    const std::wstring before = ShownText();
    // The link's tooltip writes its line breaks as "<BR>", as every other text of the page does.
    shownText_ = text;
    ReplaceAll(shownText_, L"<BR>", L"\r\n");
    // The area is drawn transparently over the page: the old text goes only when the page
    // repaints behind it.
    if (ShownText() != before)
        InvalidateAround(area_);
    Draw(dc);
}

void CUITooltip::OnLButtonDown(unsigned flags, int x, int y) {
    CUIBasisObj::OnLButtonDown(flags, x, y);
    FollowPosition();
}

void CUITooltip::OnLButtonUp(unsigned flags, int x, int y) {
    CUIBasisObj::OnLButtonUp(flags, x, y);
    FollowPosition();
}

void CUITooltip::FollowPosition() {
    // Only an editing move changes the position. In the menu the position is the manager's
    // placement with its own default size, which must not replace the area on a click.
    if (editMode_ && parent_)
        area_ = position_;
}
