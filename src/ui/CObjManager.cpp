#include "ui/CObjManager.h"

#include "core/CProfile.h"
#include "core/SectionRecord.h"
#include "core/Text.h"
#include "ui/CUIButton.h"
#include "ui/CUIGroupBox.h"
#include "ui/CUIImage.h"
#include "ui/CUIStatic.h"

namespace {

constexpr int kLastSectionNumber = 999;
const Rect kDefaultPosition{0, 0, 100, 20};

// A section without "POSITION" gets the default; a value that is there reads as rectangles do
// (where a short value is the empty rectangle).
Rect PositionOf(const CProfile& profile, const std::wstring& section) {
    std::wstring keys;
    AppendKey(keys, L"POSITION");
    std::wstring record = profile.ReadSection(section, keys);
    if (GetString(record, L"POSITION", L"").empty())
        return kDefaultPosition;
    return GetRect(record, L"POSITION", kDefaultPosition);
}

} // namespace

const std::vector<CObjManager::KindReader>& CObjManager::KindReaders() {
    // The loading order: images, group boxes, static texts, buttons (text viewers and the
    // tooltip object follow them).
    static const std::vector<KindReader> readers = {CUIImage::kReader, CUIGroupBox::kReader,
                                                    CUIStatic::kReader, CUIButton::kReader};
    return readers;
}

void CObjManager::Reset() {
    RemoveAll();
    parent_ = nullptr;
    editMode_ = false;
    baseFolder_.clear();
    tooltipObject_ = nullptr;
    selectedIndex_ = -1;
}

void CObjManager::RemoveAll() {
    objects_.clear();
    tooltipObject_ = nullptr;
    ids_.Refill();
    selectedIndex_ = -1;
}

void CObjManager::Bind(HWND parent, const Rect& clientRect) {
    parent_ = parent;
    pageRect_ = clientRect;
    pageRect_.bottom -= 15;
    grid_.bounds = pageRect_;
    grid_.snap = false;
    grid_.step = 10;
}

void CObjManager::LoadObjects(const CProfile& profile) {
    LoadKinds(profile, KindReaders());
}

void CObjManager::LoadKinds(const CProfile& profile, const std::vector<KindReader>& readers) {
    for (const KindReader& reader : readers)
        LoadKind(profile, reader);
}

void CObjManager::LoadKind(const CProfile& profile, const KindReader& reader) {
    int misses = 0;
    for (int number = 0; number <= kLastSectionNumber; ++number) {
        std::wstring section = reader.sectionPrefix + DecimalText(number, 3);
        if (profile.ReadString(section, reader.presenceKey, L"").empty()) {
            if (++misses >= reader.missLimit)
                return;
            continue;
        }
        int id = ids_.Allocate(reader.pool);
        if (id == CIDManager::kNoId)
            continue;
        Rect position;
        if (reader.placedByManager) {
            position = grid_.Place(PositionOf(profile, section));
        }
        std::unique_ptr<CUIBasisObj> object =
            reader.make(profile, section, pageRect_, parent_, id, position, grid_);
        if (!object) {
            ids_.Release(reader.pool, id);
            continue;
        }
        object->SetGrid(&grid_);
        object->SetEditMode(editMode_);
        objects_.push_back(std::move(object));
    }
}

void CObjManager::DrawAll(HDC dc) {
    DrawKind(dc, L"IMAGE");
    if (CUIBasisObj* tooltip = GetTooltipObject())
        tooltip->Draw(dc);
    DrawKind(dc, L"GROUPBOX");
    DrawKind(dc, L"STATIC");
    DrawKind(dc, L"TEXTVIEWER");
    DrawKind(dc, L"BUTTON");
}

void CObjManager::DrawKind(HDC dc, const wchar_t* kind) {
    for (const auto& object : objects_)
        if (object->IsKind(kind))
            object->Draw(dc);
}

void CObjManager::PassMouseDown(const wchar_t* kind, unsigned flags, int x, int y) {
    for (const auto& object : objects_) {
        if (kind && !object->IsKind(kind))
            continue;
        object->OnLButtonDown(flags, x, y);
        if (object->Selected())
            return;
    }
}

void CObjManager::OnLButtonDown(unsigned flags, int x, int y) {
    // Buttons first; then every object once more, whatever its kind.
    PassMouseDown(L"BUTTON", flags, x, y);
    PassMouseDown(L"GROUPBOX", flags, x, y);
    PassMouseDown(L"STATIC", flags, x, y);
    PassMouseDown(L"IMAGE", flags, x, y);
    PassMouseDown(nullptr, flags, x, y);
}

void CObjManager::OnLButtonUp(unsigned flags, int x, int y) {
    for (const auto& object : objects_)
        object->OnLButtonUp(flags, x, y);
}

void CObjManager::OnMouseMove(unsigned flags, int x, int y) {
    for (const auto& object : objects_)
        object->OnMouseMove(flags, x, y);
}

int CObjManager::HitTest(int x, int y) const {
    for (int i = static_cast<int>(objects_.size()) - 1; i >= 0; --i)
        if (objects_[static_cast<size_t>(i)]->Contains(x, y))
            return i;
    return -1;
}

CUIBasisObj* CObjManager::GetTooltipObject() {
    if (!tooltipObject_) {
        for (const auto& object : objects_) {
            if (object->IsKind(L"TOOLTIP")) {
                tooltipObject_ = object.get();
                break;
            }
        }
    }
    return tooltipObject_;
}
