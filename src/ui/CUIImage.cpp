#include "ui/CUIImage.h"

#include "model/CMenuDoc.h"
#include "model/ObjectRecord.h"
#include "model/PagePlan.h"
#include "model/SectionRecord.h"
#include "win/GdiHandles.h"

std::unique_ptr<CUIBasisObj> CUIImage::FromPlan(const PlannedObject& planned, const Rect& pageRect,
                                                HWND parent, const CGrid&) {
    auto image = std::make_unique<CUIImage>();
    image->ReadRecord(planned.record);
    image->Create(ObjectKind::Image, parent, planned.id, pageRect, planned.position);
    // Must follow ReadRecord, which supplies the file name.
    image->LoadPicture();
    return image;
}

std::wstring CUIImage::PictureFile(const std::wstring& record) {
    return ObjectRecord(ObjectKind::Image, record).Text(L"IMAGEFILE");
}

void CUIImage::ReadRecord(const std::wstring& record) {
    const ObjectRecord keys(ObjectKind::Image, record);
    imageFile_ = PictureFile(record);
    frameColor_ = keys.Colour(L"FRCOLOR");
    frame_ = keys.Flag(L"BFRAME");
    CUIBasisObj::ReadRecord(record);
}

void CUIImage::WriteRecord(std::wstring& record) const {
    AppendEntry(record, L"POSITION", RectValue(position_));
    AppendEntry(record, L"IMAGEFILE", imageFile_);
    AppendEntry(record, L"BFRAME", frame_ ? L"1" : L"0");
    AppendEntry(record, L"FRCOLOR", ColorValue(frameColor_));
    CUIBasisObj::WriteRecord(record);
}

void CUIImage::LoadPicture() {
    if (imageFile_.empty())
        return;
    // The current document is asked first if there is one; without it the name is used as a file
    // path directly.
    if (const CMenuDoc* document = CMenuDoc::Current())
        document->LoadPicture(imageFile_, picture_);
    else
        picture_.LoadFromFile(imageFile_);
}

void CUIImage::Draw(HDC dc) {
    if (!parent_)
        return;
    CUIBasisObj::Draw(dc);
    ScopedDCState state(dc);
    RECT rect{position_.left, position_.top, position_.right, position_.bottom};
    if (frame_) {
        UniqueBrush frame(CreateSolidBrush(frameColor_));
        FrameRect(dc, &rect, frame.Get());
        // Keeps the picture from covering the frame: {0, 0, 100, 100} becomes {1, 1, 99, 99}.
        InflateRect(&rect, -1, -1);
    }
    if (picture_.IsValid())
        picture_.Draw(dc, rect);
}
