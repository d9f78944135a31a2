#pragma once
// The objects of one menu page: made from the page's numbered sections in a fixed order, placed
// inside the page, given command ids, drawn in kind order and fed with the window's mouse events.
#include "model/CAccessControl.h"
#include "model/CGrid.h"
#include "model/CIDManager.h"
#include "model/IPageObjects.h"
#include "model/PagePlan.h"
#include "ui/CMIRO_TooltipWnd.h"
#include "ui/CUIBasisObj.h"

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

class CMenuPage;
class CProfile;
class CUIButton;
class CUIListbox;
class CUITooltip;

class CObjManager final : public IPageObjects {
public:
    using Maker = MakeFromPlan*;
    // A maker for each kind, indexed by ObjectKind.
    using Makers = std::array<Maker, kPlannedKindCount>;

    CObjManager() { Reset(); }

    // The object manager of a page, attached to the page on first use.
    static CObjManager& OfPage(CMenuPage& page);

    void Reset() override;
    void RemoveAll();
    // The window's client rectangle; the page rectangle leaves a 15-pixel strip at the bottom.
    void Bind(HWND parent, const Rect& clientRect);
    void SetBaseFolder(const std::wstring& folder) { baseFolder_ = folder; }
    // Makes the page's objects as its plan says, and reads its access settings.
    void LoadObjects(const CProfile& profile);
    // Makes the planned objects with the given makers (the kinds' own, or a test's).
    void LoadPlan(const PagePlan& plan, const Makers& makers = KindMakers());

    void DrawAll(HDC dc);
    void OnLButtonDown(unsigned flags, int x, int y);
    void OnLButtonUp(unsigned flags, int x, int y);
    void OnMouseMove(unsigned flags, int x, int y);
    // The index of the last shown object whose position holds the point, -1 if none.
    int HitTest(int x, int y) const;
    CUITooltip* GetTooltipObject();
    // Shows the hovered button's tooltip text (or the default text) in the page's tooltip area.
    void SetTooltipText(const std::wstring& text);
    CMIRO_TooltipWnd& TooltipWindow() { return tooltipWindow_; }
    const CAccessControl& Access() const { return access_; }
    // The last button in the list that the mouse is over, or null.
    CUIButton* GetHoveredButton() const;

    // Keyboard focus: the buttons in list order, the first one after the last.
    void FocusNextButton();
    CUIButton* GetFocusedButton();
    // The last object in the list with that command id, or null.
    CUIBasisObj* FindById(int id) const;
    // The list box with that id among the buttons' list boxes, or null.
    CUIListbox* FindListBox(int id) const;
    // The popup menu of the button with that id (items from 5200 on) and the screen point where
    // it opens: 20 pixels right of the button's left edge, on its bottom edge. Null when the
    // button has none.
    HMENU GetPopupMenu(int id, POINT& screenPoint) const;

    const std::vector<std::unique_ptr<CUIBasisObj>>& Objects() const { return objects_; }
    HWND Parent() const { return parent_; }
    const Rect& PageRect() const { return pageRect_; }
    const std::wstring& BaseFolder() const { return baseFolder_; }
    const CGrid& Grid() const { return grid_; }

    // Each kind's own maker.
    static const Makers& KindMakers();

private:
    // The popup menu or list box the plan gives the button.
    void AttachCompanions(CUIButton& button, const PlannedObject& planned);
    void DrawKind(HDC dc, ObjectKind kind);
    // To the objects of the kind, or to all for null.
    void PassMouseDown(const ObjectKind* kind, unsigned flags, int x, int y);
    // Builds the keyboard order of the buttons when it is still empty.
    void BuildButtonOrder();

    HWND parent_ = nullptr;
    CMIRO_TooltipWnd tooltipWindow_;
    CUITooltip* tooltipObject_ = nullptr;
    std::wstring baseFolder_;
    std::vector<std::unique_ptr<CUIBasisObj>> objects_;
    int buttonCount_ = 0;
    std::vector<CUIButton*> buttonOrder_; // at most kMaxButtons
    CAccessControl access_;
    Rect pageRect_;
    int selectedIndex_ = -1;
    bool editMode_ = false;
    CGrid grid_;
};
