#include "ui/CObjManager.h"

#include "model/CMenuPage.h"
#include "model/CProfile.h"
#include "model/MenuMessages.h"
#include "ui/CUIButton.h"
#include "ui/CUIGroupBox.h"
#include "ui/CUIImage.h"
#include "ui/CUIListbox.h"
#include "ui/CUIPopupMenu.h"
#include "ui/CUIStatic.h"
#include "ui/CUITextViewer.h"
#include "ui/CUITooltip.h"
#include "win/GdiHandles.h"

namespace {

constexpr size_t kMaxButtons = 100;
constexpr int kFirstPopupCommand = MenuCommands::kPopupItems.first;

} // namespace

const CObjManager::Makers& CObjManager::KindMakers() {
    // LoadPlan picks a maker by the numeric value of the kind, so the order here must follow the
    // ObjectKind values.
    static const Makers makers = {&CUIImage::FromPlan,      &CUIGroupBox::FromPlan,
                                  &CUIStatic::FromPlan,     &CUIButton::FromPlan,
                                  &CUITextViewer::FromPlan, &CUITooltip::FromPlan};
    return makers;
}

void CObjManager::Reset() {
    RemoveAll();
    parent_ = nullptr;
    editMode_ = false;
    baseFolder_.clear();
    tooltipObject_ = nullptr;
    buttonOrder_.clear();
    selectedIndex_ = -1;
}

void CObjManager::RemoveAll() {
    // The keyboard order points into the list: it goes with it and is built afresh.
    buttonOrder_.clear();
    objects_.clear();
    buttonCount_ = 0;
    tooltipObject_ = nullptr;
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
    LoadPlan(PlanPage(profile, pageRect_, baseFolder_));
    access_.Read(profile);
}

void CObjManager::LoadPlan(const PagePlan& plan, const Makers& makers) {
    for (const PlannedObject& planned : plan.objects) {
        std::unique_ptr<CUIBasisObj> object =
            makers[static_cast<size_t>(planned.kind)](planned, pageRect_, parent_, grid_);
        if (!object)
            continue;
        if (planned.kind != ObjectKind::TextViewer) // text viewers place themselves
            object->SetGrid(&grid_);
        object->SetEditMode(editMode_);
        object->SetSection(planned.section);
        if (planned.kind == ObjectKind::Button) {
            ++buttonCount_;
            // The companions are attached before the object moves into the list. The reference
            // stays good either way, since only the owning pointer moves, not the button.
            if (CUIButton* button = object->AsButton())
                AttachCompanions(*button, planned);
        }
        objects_.push_back(std::move(object));
    }
}

// The kinds are stacked from the images at the bottom to the buttons on top; within a kind, later
// objects in the list cover earlier ones. Of several tooltip objects, the first is drawn.
void CObjManager::DrawAll(HDC dc) {
    DrawKind(dc, ObjectKind::Image);
    if (CUIBasisObj* tooltip = GetTooltipObject())
        tooltip->Draw(dc);
    DrawKind(dc, ObjectKind::GroupBox);
    DrawKind(dc, ObjectKind::Static);
    DrawKind(dc, ObjectKind::TextViewer);
    DrawKind(dc, ObjectKind::Button);
}

void CObjManager::DrawKind(HDC dc, ObjectKind kind) {
    for (const auto& object : objects_)
        if (object->Kind() == kind)
            object->Draw(dc);
}

void CObjManager::PassMouseDown(const ObjectKind* kind, unsigned flags, int x, int y) {
    for (const auto& object : objects_) {
        if (kind && object->Kind() != *kind)
            continue;
        object->OnLButtonDown(flags, x, y);
        // Asked after the click was passed on, so an object that was selected before also ends the
        // walk. This ends the current pass alone: OnLButtonDown still runs the others, and a
        // button can get the same click in the button pass and again in the last one.
        if (object->Selected())
            return;
    }
}

void CObjManager::OnLButtonDown(unsigned flags, int x, int y) {
    // Buttons first; then every object once more, whatever its kind.
    for (ObjectKind kind :
         {ObjectKind::Button, ObjectKind::GroupBox, ObjectKind::Static, ObjectKind::Image})
        PassMouseDown(&kind, flags, x, y);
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
    // Walks from the back, so of two overlapping objects the later one in the list is found. The
    // list order decides here, while DrawAll stacks by kind.
    for (int i = static_cast<int>(objects_.size()) - 1; i >= 0; --i)
        if (objects_[static_cast<size_t>(i)]->Shown() &&
            objects_[static_cast<size_t>(i)]->Contains(x, y))
            return i;
    return -1;
}

// Remembers the first tooltip object found. A failed search is not remembered, so a page without
// one is searched on each call.
CUITooltip* CObjManager::GetTooltipObject() {
    if (!tooltipObject_) {
        for (const auto& object : objects_) {
            if ((tooltipObject_ = object->AsTooltip()) != nullptr)
                break;
        }
    }
    return tooltipObject_;
}

CUIButton* CObjManager::GetHoveredButton() const {
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
        if (CUIButton* button = (*it)->AsButton();
            button && button->Status().Has(CMIRO_ObjStatus::kHover))
            return button;
    return nullptr;
}

CUIBasisObj* CObjManager::FindById(int id) const {
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
        if ((*it)->Id() == id)
            return it->get();
    return nullptr;
}

void CObjManager::BuildButtonOrder() {
    if (!buttonOrder_.empty())
        return;
    for (const auto& object : objects_) {
        CUIButton* button = object->AsButton();
        if (!button || buttonOrder_.size() >= kMaxButtons)
            continue;
        buttonOrder_.push_back(button);
        // The size after the insertion makes the tab numbers start at 1. Buttons past the first
        // kMaxButtons get no number and no place in the keyboard order.
        button->SetTabNumber(static_cast<int>(buttonOrder_.size()));
    }
}

void CObjManager::FocusNextButton() {
    if (buttonCount_ == 0)
        return;
    BuildButtonOrder();
    if (buttonOrder_.empty())
        return;
    if (buttonOrder_.size() == 1) {
        buttonOrder_[0]->SetFocused(true);
    } else {
        // With no button focused, next stays 0 and the first one gets the focus. With three
        // buttons and the focus on index 2, (2 + 1) % 3 = 0 leads back to the first.
        size_t next = 0;
        for (size_t i = 0; i < buttonOrder_.size(); ++i) {
            if (buttonOrder_[i]->Focused()) {
                buttonOrder_[i]->SetFocused(false);
                next = (i + 1) % buttonOrder_.size();
                break;
            }
        }
        buttonOrder_[next]->SetFocused(true);
    }
    if (parent_)
        UpdateWindow(parent_);
}

CUIButton* CObjManager::GetFocusedButton() {
    // The first call after the list was emptied and loaded just builds the order and answers null;
    // the search starts with the next call.
    if (buttonOrder_.empty()) {
        BuildButtonOrder();
        return nullptr;
    }
    for (CUIButton* button : buttonOrder_)
        if (button->Focused())
            return button;
    return nullptr;
}

void CObjManager::SetTooltipText(const std::wstring& text) {
    CUITooltip* tooltip = GetTooltipObject();
    if (!tooltip || !parent_)
        return;
    const WindowDC dc(parent_);
    if (dc.Get())
        tooltip->SetHoverText(dc.Get(), text);
}

void CObjManager::AttachCompanions(CUIButton& button, const PlannedObject& planned) {
    if (planned.hasPopupMenu) {
        auto popup = std::make_unique<CUIPopupMenu>();
        popup->Load(planned.popupItems);
        button.AttachPopupMenu(std::move(popup));
    }
    if (planned.listBoxId == CIDManager::kNoId)
        return;
    auto listBox = std::make_unique<CUIListbox>();
    listBox->Make(planned.listBoxValue, parent_, planned.listBoxId, pageRect_);
    button.AttachListBox(std::move(listBox));
}

// List boxes belong to their buttons and are not in objects_, so FindById does not reach them and
// the search goes through the buttons.
CUIListbox* CObjManager::FindListBox(int id) const {
    for (const auto& object : objects_) {
        const CUIButton* button = object->AsButton();
        CUIListbox* listBox = button ? button->ListBox() : nullptr;
        if (listBox && listBox->Id() == id)
            return listBox;
    }
    return nullptr;
}

HMENU CObjManager::GetPopupMenu(int id, POINT& screenPoint) const {
    CUIBasisObj* object = FindById(id);
    CUIButton* button = object ? object->AsButton() : nullptr;
    if (!button)
        return nullptr;
    CUIPopupMenu* popup = button->PopupMenu();
    if (!popup)
        return nullptr;
    HMENU menu = popup->MakeMenu(kFirstPopupCommand, id);
    // A button with left 100 and bottom 50 gives the client point (120, 50), which ClientToScreen
    // then converts in place. On the null returns above, screenPoint keeps the caller's value.
    screenPoint = {button->Position().left + 20, button->Position().bottom};
    if (parent_)
        ClientToScreen(parent_, &screenPoint);
    return menu;
}

CObjManager& CObjManager::OfPage(CMenuPage& page) {
    // The cast gives null for a page without objects and also for one that holds another kind of
    // IPageObjects; in both cases a new manager is set. The plain pointer is taken before the
    // move, because created is empty afterwards.
    auto* manager = dynamic_cast<CObjManager*>(page.Objects());
    if (!manager) {
        auto created = std::make_unique<CObjManager>();
        manager = created.get();
        page.SetObjects(std::move(created));
    }
    return *manager;
}
