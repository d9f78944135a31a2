#pragma once
// An image: one picture stretched over its rectangle, optionally inside a one-pixel frame.
#include "ui/CPicture.h"
#include "ui/CUIBasisObj.h"

class CUIImage : public CUIBasisObj {
public:
    // The object the page plan asks for.
    static MakeFromPlan FromPlan;

    CUIImage() { position_ = {0, 0, 100, 100}; }
    void Draw(HDC dc) override;
    void WriteRecord(std::wstring& record) const override;
    void ReadRecord(const std::wstring& record) override;
    // The picture file an image of this record shows.
    static std::wstring PictureFile(const std::wstring& record);
    // The picture through the document: the project's archive first, then the disk.
    void LoadPicture();

    const std::wstring& ImageFile() const { return imageFile_; }
    bool Frame() const { return frame_; }
    Color FrameColor() const { return frameColor_; }
    const CPicture& Picture() const { return picture_; }

private:
    std::wstring imageFile_;
    bool frame_ = false;
    Color frameColor_ = MakeColor(0, 0, 128);
    CPicture picture_;
};
