#pragma once
// The page's tooltip area: a designer-placed text area that shows the hovered button's tooltip
// text and otherwise its default text. Shows nothing unless "TOOLTIPEN" is on.
#include "model/CGrid.h"
#include "ui/CMIRO_Font.h"
#include "ui/CUIBasisObj.h"

#include <string>

class CUITooltip : public CUIBasisObj {
public:
    CUITooltip* AsTooltip() override { return this; }
    // The page's one tooltip object, from its section whether or not the page has it.
    static MakeFromPlan FromPlan;

    void SetTextFromRecord(const std::wstring& record) override;
    void Draw(HDC dc) override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void WriteRecord(std::wstring& record) const override;
    void ReadRecord(const std::wstring& record) override;
    // Without "TOOLTIPEN" the area draws nothing.
    bool Shown() const override { return tooltipOn_; }

    // Shows the text (the default text when it is empty) and draws at once into dc.
    void SetHoverText(HDC dc, const std::wstring& text);

    bool TooltipEnabled() const { return tooltipOn_; }
    const Rect& Area() const { return area_; }
    bool Transparent() const { return transparent_; }
    Color BkColor() const { return bkColor_; }
    Color TextColor() const { return textColor_; }
    const std::wstring& DefaultText() const { return defaultText_; }
    // The text drawn: the hover text, or the default text when there is none.
    const std::wstring& ShownText() const;

private:
    // Takes the position back into the area after an editing move.
    void FollowPosition();

    bool tooltipOn_ = false;
    Rect area_{0, 0, 100, 100};
    bool transparent_ = true;
    Color bkColor_ = MakeColor(255, 255, 255);
    Color textColor_ = MakeColor(0, 0, 0);
    CMIRO_Font font_;
    std::wstring defaultText_;
    std::wstring shownText_;
};
