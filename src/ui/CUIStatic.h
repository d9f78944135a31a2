#pragma once
// A static text: a word-wrapped text in one font and colour, optionally on a filled background
// and with a one-pixel frame.
#include "ui/CMIRO_Font.h"
#include "ui/CUIBasisObj.h"

class CUIStatic : public CUIBasisObj {
public:
    // The object the page plan asks for.
    static MakeFromPlan FromPlan;

    void Draw(HDC dc) override;
    void WriteRecord(std::wstring& record) const override;
    void ReadRecord(const std::wstring& record) override;

    Color TextColor() const { return textColor_; }
    Color BkColor() const { return bkColor_; }
    bool BkTransparent() const { return bkTransparent_; }
    bool Frame() const { return frame_; }
    Color FrameColor() const { return frameColor_; }
    CMIRO_Font& Font() { return font_; }

private:
    Color textColor_ = MakeColor(0, 0, 0);
    Color bkColor_ = MakeColor(255, 255, 255);
    bool bkTransparent_ = true;
    bool frame_ = false;
    Color frameColor_ = MakeColor(0, 0, 128);
    CMIRO_Font font_;
};
