#include "ui/CUIBasisObj.h"

#include "base/Text.h"
#include "model/SectionRecord.h"

namespace {

std::wstring WithLineBreaks(std::wstring text) {
    ReplaceAll(text, L"<BR>", L"\r\n");
    return text;
}

} // namespace

CUIBasisObj::CUIBasisObj() = default;

void CUIBasisObj::Create(ObjectKind kind, HWND parent, int id, const Rect& pageRect,
                         const Rect& position) {
    if (parent_)
        return;
    kind_ = kind;
    position_ = position;
    pageRect_ = pageRect;
    parent_ = parent;
    id_ = id;
    status_.Set(CMIRO_ObjStatus::kCreated | CMIRO_ObjStatus::kCreated2, true);
    width_ = position.right - position.left;
    height_ = position.bottom - position.top;
}

void CUIBasisObj::SetText(const std::wstring& text) {
    text_ = WithLineBreaks(text);
}

void CUIBasisObj::SetTextFromRecord(const std::wstring& record) {
    SetText(GetString(record, L"TEXT", L"-"));
}

void CUIBasisObj::Enable(bool on) {
    enabled_ = on;
    status_.Set(CMIRO_ObjStatus::kDisabled, !on);
}

void CUIBasisObj::Select(bool on) {
    if (selected_ == on)
        return;
    selected_ = on;
    status_.Set(CMIRO_ObjStatus::kSelected, on);
    InvalidateAround(position_);
}

void CUIBasisObj::Draw(HDC dc) {
    // Only the selection frame of editing tools; every kind that is drawn overrides this.
    if (!parent_ || !selected_ || !editMode_)
        return;
    RECT frame{position_.left - 5, position_.top - 5, position_.right + 5, position_.bottom + 5};
    DrawFocusRect(dc, &frame);
}

void CUIBasisObj::SetRect(int left, int top, int right, int bottom, bool updateNow) {
    if (!parent_)
        return;
    InvalidateAround(position_);
    position_ = {left, top, right, bottom};
    InvalidateAround(position_);
    if (updateNow)
        UpdateWindow(parent_);
}

void CUIBasisObj::Offset(int dx, int dy) {
    SetRect(position_.left + dx, position_.top + dy, position_.right + dx, position_.bottom + dy,
            true);
}

void CUIBasisObj::OnLButtonDown(unsigned, int, int) {}
void CUIBasisObj::OnLButtonUp(unsigned, int, int) {}
void CUIBasisObj::OnMouseMove(unsigned, int, int) {}

void CUIBasisObj::WriteRecord(std::wstring& record) const {
    std::wstring text = text_;
    while (text.compare(0, 2, L"\r\n") == 0)
        text.erase(0, 2);
    ReplaceAll(text, L"\r\n", L"<BR>");
    AppendEntry(record, L"TEXT", text);
    AppendEntry(record, L"OBJECT", ObjectKindName(kind_));
    AppendEntry(record, L"OPTION", option_);
    AppendEntry(record, L"POSLOCK", std::to_wstring(positionLock_));
}

void CUIBasisObj::ReadRecord(const std::wstring& record) {
    SetText(GetString(record, L"TEXT", L""));
    option_ = GetString(record, L"OPTION", L"");
    positionLock_ = GetInt(record, L"POSLOCK", 0);
}

void CUIBasisObj::SetEditMode(bool on) {
    editMode_ = on;
    status_.Set(CMIRO_ObjStatus::kEditMode, on);
}

bool CUIBasisObj::Contains(int x, int y) const {
    return x >= position_.left && x < position_.right && y >= position_.top && y < position_.bottom;
}

void CUIBasisObj::InvalidateAround(const Rect& rect) const {
    if (!parent_)
        return;
    RECT area{rect.left - 20, rect.top - 20, rect.right + 20, rect.bottom + 20};
    InvalidateRect(parent_, &area, TRUE);
}
