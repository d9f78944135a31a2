#pragma once
// A group box: a framed panel with a title bar across its top, filled solid, flat with an inner
// margin (WIN8) or with a vertical gradient. Its position, for hit testing, is the bar.
#include "model/Kinds.h"
#include "model/ObjectKinds.h"
#include "ui/CMIRO_Font.h"
#include "ui/CUIBasisObj.h"

class CUIGroupBox : public CUIBasisObj {
public:
    // The object the page plan asks for.
    static MakeFromPlan FromPlan;

    CUIGroupBox();
    void SetTextFromRecord(const std::wstring& record) override;
    void Draw(HDC dc) override;
    void WriteRecord(std::wstring& record) const override;
    void ReadRecord(const std::wstring& record) override;

    const Rect& Box() const { return box_; }
    const Rect& Bar() const { return bar_; }
    int BarHeight() const { return barHeight_; }
    ::BarStyle BarStyle() const { return barStyle_.Value(); }

private:
    Rect box_{0, 0, 100, 100};
    int barHeight_ = 20;
    CNamedEnum<::BarStyle> barStyle_{KindRow(ObjectKind::GroupBox).NamesOf(L"BARSTYLE"),
                                     ::BarStyle::Solid};
    Color textColor_ = MakeColor(0, 0, 0);
    Color frameColor_ = MakeColor(0, 0, 128);
    Color barColor_ = MakeColor(0, 0, 128);
    Color bkColor_ = MakeColor(255, 255, 255);
    bool bkTransparent_ = true;
    bool alignCenter_ = true;
    CMIRO_Font font_;
    Rect bar_;
};
