#pragma once
// The common base of every object a menu page shows. Objects are not windows: the object
// manager draws them into the menu window's off-screen buffer and hands them the window's mouse
// messages. The virtual operations keep a fixed order; the editing ones are never reached in the
// menu program and only keep their contract.
#include "base/Geometry.h"
#include "model/CIDManager.h"
#include "model/Kinds.h"

#include <windows.h>

#include <memory>
#include <string>

struct CGrid;
struct PlannedObject;
class CUIBasisObj;
class CUIButton;
class CUITooltip;

// What makes the object of one planned section, bound to the window (one per kind, the static
// FromPlan of each); null makes nothing.
using MakeFromPlan = std::unique_ptr<CUIBasisObj>(const PlannedObject& planned,
                                                  const Rect& pageRect, HWND parent,
                                                  const CGrid& grid);

class CUIBasisObj {
public:
    CUIBasisObj();
    virtual ~CUIBasisObj() = default;
    CUIBasisObj(const CUIBasisObj&) = delete;
    CUIBasisObj& operator=(const CUIBasisObj&) = delete;

    // Binds the object to its window and id once; a second call is ignored.
    void Create(ObjectKind kind, HWND parent, int id, const Rect& pageRect, const Rect& position);

    virtual void SetTextFromRecord(const std::wstring& record);
    virtual void Enable(bool on);
    virtual void Select(bool on);
    virtual void Draw(HDC dc);
    virtual void SetRect(int left, int top, int right, int bottom, bool updateNow);
    virtual void Offset(int dx, int dy);
    virtual void OnLButtonDown(unsigned flags, int x, int y);
    virtual void OnLButtonUp(unsigned flags, int x, int y);
    virtual void OnMouseMove(unsigned flags, int x, int y);
    virtual void WriteRecord(std::wstring& record) const;
    virtual void ReadRecord(const std::wstring& record);
    // Whether the object shows anything on the page. One that does not is left out of the
    // manager's hit test: the objects and the background under it take the mouse as without it.
    virtual bool Shown() const { return true; }

    // Sets the text; "<BR>" becomes a line break.
    void SetText(const std::wstring& text);
    const std::wstring& Text() const { return text_; }
    ObjectKind Kind() const { return kind_; }
    // The object as a button or as the page's tooltip area, or null: what the manager and the
    // window ask of those kinds without a cast.
    virtual CUIButton* AsButton() { return nullptr; }
    virtual CUITooltip* AsTooltip() { return nullptr; }
    const Rect& Position() const { return position_; }
    const Rect& PageRect() const { return pageRect_; }
    HWND Parent() const { return parent_; }
    int Id() const { return id_; }
    bool Enabled() const { return enabled_; }
    bool Selected() const { return selected_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::wstring& Option() const { return option_; }
    void SetOption(const std::wstring& option) { option_ = option; }
    int PositionLock() const { return positionLock_; }
    CMIRO_ObjStatus& Status() { return status_; }
    const CMIRO_ObjStatus& Status() const { return status_; }
    void SetEditMode(bool on);
    void SetGrid(const CGrid* grid) { grid_ = grid; }
    // The page section the object was made from; empty for one made by hand.
    const std::wstring& Section() const { return section_; }
    void SetSection(const std::wstring& section) { section_ = section; }
    // Whether the point lies in the position (left and top inclusive).
    bool Contains(int x, int y) const;

protected:
    // Invalidates the position inflated by 20 pixels, with background erase.
    void InvalidateAround(const Rect& rect) const;

    ObjectKind kind_ = ObjectKind::Static;
    Rect position_;
    Rect pageRect_;
    HWND parent_ = nullptr;
    int id_ = 0;
    std::wstring text_;
    bool selected_ = false;
    bool editMode_ = false;
    bool enabled_ = true;
    int width_ = 10;
    int height_ = 10;
    std::wstring option_;
    int positionLock_ = 0;
    CMIRO_ObjStatus status_;
    const CGrid* grid_ = nullptr;
    std::wstring section_;
};
