#pragma once
// The clickable object of a menu page: runs its function link when released over, draws itself in
// one of eight styles with one of four frames, and shows pressed, hovered and focused states.
#include "model/CLink.h"
#include "model/Kinds.h"
#include "model/MenuMessages.h"
#include "model/ObjectKinds.h"
#include "ui/CMIRO_Font.h"
#include "ui/CPicture.h"
#include "ui/CUIBasisObj.h"

#include <windows.h>

#include <memory>

class CUIListbox;
class CUIPopupMenu;

// What the hover notification (kHoverMessage) points to for the duration of the call.
struct CUIButtonHover {
    NMHDR header;           // no sender window, the button's id, code 103
    POINT bottomLeft;       // the button's left, bottom
    int reserved[2];        // zero
    RECT position;          // the button's position
    const wchar_t* tooltip; // the link's tooltip text
};

class CUIButton : public CUIBasisObj {
public:
    CUIButton* AsButton() override { return this; }
    // The object the page plan asks for.
    static MakeFromPlan FromPlan;
    static constexpr UINT kHoverMessage = MenuMessages::kButtonHover;
    static constexpr UINT kHoverCode = 103;

    CUIButton();
    ~CUIButton() override;

    // Reads the record, binds the button and applies its picture and size rules.
    void Make(const std::wstring& record, const Rect& pageRect, HWND parent, int id,
              const Rect& position);
    virtual void ReadButtonRecord(const std::wstring& record);
    // The picture file a button of this record loads: its IMAGEFILE in the IMAGE and BITMAP
    // styles, none in the others.
    static std::wstring PictureFile(const std::wstring& record);

    // Editing only: a selected button is shown disabled.
    void Select(bool on) override;
    void Draw(HDC dc) override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;

    const CLink& Link() const { return link_; }
    const CNamedEnum<ButtonStyle>& Style() const { return style_; }
    const CNamedEnum<::FrameType>& Frame() const { return frameType_; }
    Color TextColor() const { return textColor_; }
    Color BkColor() const { return bkColor_; }
    Color FrameColor() const { return frameColor_; }
    bool BkTransparent() const { return bkTransparent_; }
    const std::wstring& ImageFile() const { return imageFile_; }
    CMIRO_Font& Font() { return font_; }
    bool Pressed() const { return pressed_; }
    bool Hovered() const { return hovered_; }
    bool Focused() const { return focused_; }
    void SetFocused(bool on);
    int TabNumber() const { return tabNumber_; }
    void SetTabNumber(int number) { tabNumber_ = number; }
    int StateHeight() const { return stateHeight_; }
    // Each replaces the one attached before and sets the option to exactly "POPUPMENU" or
    // "LISTBOX"; a list box also takes a copy of the button's link as its items' link.
    void AttachPopupMenu(std::unique_ptr<CUIPopupMenu> popup);
    void AttachListBox(std::unique_ptr<CUIListbox> listBox);
    CUIPopupMenu* PopupMenu() const { return popup_.get(); }
    CUIListbox* ListBox() const { return listBox_.get(); }
    // Hands the list box back (for its id to be freed) and leaves the button without one.
    std::unique_ptr<CUIListbox> DetachListBox();
    // The position grown by the frame thickness at the right and bottom.
    Rect OuterRect() const;

private:
    void LoadPicture();
    void ApplySizeRules();
    // Draws the frame on rect and leaves the content rectangle in it.
    void DrawFrame(HDC dc, Rect& rect);
    void DrawWindows(HDC dc, const Rect& outer);
    void DrawBitmap(HDC dc, const Rect& outer);
    void DrawLabel(HDC dc, const Rect& rect);
    void SendHover();
    bool InOuter(int x, int y) const;
    Color StateFill() const;

    CLink link_;
    CNamedEnum<ButtonStyle> style_{KindRow(ObjectKind::Button).NamesOf(L"TYPE"),
                                   ButtonStyle::Unknown};
    Color textColor_ = MakeColor(0, 0, 0);
    Color bkColor_ = MakeColor(204, 204, 204);
    bool bkTransparent_ = false;
    CNamedEnum<::FrameType> frameType_{KindRow(ObjectKind::Button).NamesOf(L"FRAMETYPE"),
                                       ::FrameType::Unknown};
    Color frameColor_ = MakeColor(128, 128, 128);
    CMIRO_Font font_;
    std::wstring imageFile_;
    CPicture picture_;
    bool pressed_ = false;
    bool hovered_ = false;
    bool focused_ = false;
    int tabNumber_ = -1;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    int stateHeight_ = 0;
    UniqueBitmap stateBitmap_;
    Color keyColor_ = 0;
    std::unique_ptr<CUIPopupMenu> popup_;
    std::unique_ptr<CUIListbox> listBox_;
};
