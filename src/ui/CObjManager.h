#pragma once
// The objects of one menu page: made from the page's numbered sections in a fixed order, placed
// inside the page, given command ids, drawn in kind order and fed with the window's mouse events.
#include "core/CAccessControl.h"
#include "core/CGrid.h"
#include "core/CIDManager.h"
#include "core/IPageObjects.h"
#include "ui/CMIRO_TooltipWnd.h"
#include "ui/CUIBasisObj.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class CMenuPage;
class CProfile;
class CUIButton;
class CUIListbox;

class CObjManager final : public IPageObjects {
public:
    // How one kind of numbered section becomes an object.
    struct KindReader {
        const wchar_t* sectionPrefix; // "IMAGE-" for "IMAGE-%03d"
        const wchar_t* presenceKey;   // the section counts when this key has a value
        int missLimit;                // the scan ends after this many missing numbers
        CIDManager::Pool pool;
        bool placedByManager; // the manager reads and places "POSITION" for the kind
        // Reads the kind's section record into a new object and binds it; null makes nothing.
        std::unique_ptr<CUIBasisObj> (*make)(const CProfile& profile, const std::wstring& section,
                                             const Rect& pageRect, HWND parent, int id,
                                             const Rect& position, const CGrid& grid);
    };

    CObjManager() { Reset(); }

    // The object manager of a page, attached to the page on first use.
    static CObjManager& OfPage(CMenuPage& page);

    void Reset() override;
    void RemoveAll();
    // The window's client rectangle; the page rectangle leaves a 15-pixel strip at the bottom.
    void Bind(HWND parent, const Rect& clientRect);
    void SetBaseFolder(const std::wstring& folder) { baseFolder_ = folder; }
    void LoadObjects(const CProfile& profile);
    // Loads the numbered sections of the given kinds only (the page's kinds, or a test's).
    void LoadKinds(const CProfile& profile, const std::vector<KindReader>& readers);

    void DrawAll(HDC dc);
    void OnLButtonDown(unsigned flags, int x, int y);
    void OnLButtonUp(unsigned flags, int x, int y);
    void OnMouseMove(unsigned flags, int x, int y);
    // The index of the last shown object whose position holds the point, -1 if none.
    int HitTest(int x, int y) const;
    CUIBasisObj* GetTooltipObject();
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

    // The readers of the numbered sections in loading order.
    static const std::vector<KindReader>& KindReaders();

private:
    void LoadKind(const CProfile& profile, const KindReader& reader);
    void LoadTooltipObject(const CProfile& profile);
    // The popup menu or list box a button's option asks for.
    void AttachCompanions(CUIButton& button, const CProfile& profile, const std::wstring& section);
    // Gives the object an id, the grid and the edit mode and appends it; false when the pool is
    // full or nothing was made.
    bool Add(const KindReader& reader, const CProfile& profile, const std::wstring& section);
    void DrawKind(HDC dc, const wchar_t* kind);
    void PassMouseDown(const wchar_t* kind, unsigned flags, int x, int y);
    // Builds the keyboard order of the buttons when it is still empty.
    void BuildButtonOrder();

    HWND parent_ = nullptr;
    CMIRO_TooltipWnd tooltipWindow_;
    CUIBasisObj* tooltipObject_ = nullptr;
    std::wstring baseFolder_;
    std::vector<std::unique_ptr<CUIBasisObj>> objects_;
    int buttonCount_ = 0;
    std::vector<CUIButton*> buttonOrder_; // at most kMaxButtons
    CIDManager ids_;
    CAccessControl access_;
    Rect pageRect_;
    int selectedIndex_ = -1;
    bool editMode_ = false;
    CGrid grid_;
};
