#include "ui/CUIStatic.h"

#include "model/ObjectRecord.h"
#include "model/PagePlan.h"
#include "model/SectionRecord.h"
#include "win/GdiHandles.h"

#include <string>

std::unique_ptr<CUIBasisObj> CUIStatic::FromPlan(const PlannedObject& planned, const Rect& pageRect,
                                                 HWND parent, const CGrid&) {
    auto text = std::make_unique<CUIStatic>();
    text->ReadRecord(planned.record);
    text->Create(ObjectKind::Static, parent, planned.id, pageRect, planned.position);
    return text;
}

void CUIStatic::ReadRecord(const std::wstring& record) {
    const ObjectRecord keys(ObjectKind::Static, record);
    textColor_ = keys.Colour(L"TEXTCOLOR");
    bkColor_ = keys.Colour(L"BKCOLOR");
    frameColor_ = keys.Colour(L"FRCOLOR");
    frame_ = keys.Flag(L"BFRAME");
    bkTransparent_ = keys.Flag(L"BKTRANSPARENT");
    font_.ReadRecord(record);
    CUIBasisObj::ReadRecord(record);
}

void CUIStatic::WriteRecord(std::wstring& record) const {
    AppendEntry(record, L"POSITION", RectValue(position_));
    AppendEntry(record, L"TEXTCOLOR", ColorValue(textColor_));
    AppendEntry(record, L"BKTRANSPARENT", bkTransparent_ ? L"1" : L"0");
    AppendEntry(record, L"BKCOLOR", ColorValue(bkColor_));
    AppendEntry(record, L"BFRAME", frame_ ? L"1" : L"0");
    AppendEntry(record, L"FRCOLOR", ColorValue(frameColor_));
    font_.WriteRecord(record);
    CUIBasisObj::WriteRecord(record);
}

void CUIStatic::Draw(HDC dc) {
    if (!parent_)
        return;
    CUIBasisObj::Draw(dc);
    ScopedDCState state(dc);
    bool selected = font_.Select(dc);
    RECT rect{position_.left, position_.top, position_.right, position_.bottom};
    if (bkTransparent_) {
        SetBkMode(dc, TRANSPARENT);
    } else {
        UniqueBrush background(CreateSolidBrush(bkColor_));
        FillRect(dc, &rect, background.Get());
    }
    if (frame_) {
        UniqueBrush frame(CreateSolidBrush(frameColor_));
        FrameRect(dc, &rect, frame.Get());
    }
    SetTextColor(dc, textColor_);
    RECT textRect{rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2};
    DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &textRect, DT_WORDBREAK);
    if (selected)
        font_.Deselect(dc);
}
