#include "ui/CUIPopupMenu.h"

#include "model/PagePlan.h"
#include "model/SectionRecord.h"
#include "base/Text.h"

CUIPopupMenu::~CUIPopupMenu() {
    if (menu_)
        DestroyMenu(menu_);
}

void CUIPopupMenu::Load(const std::vector<PlannedPopupItem>& items) {
    for (const PlannedPopupItem& planned : items) {
        if (planned.number < 0 || planned.number >= kMaxItems || planned.value.empty())
            continue;
        // Each value is a record of its own: "TEXT" and the link's keys.
        Item& item = items_[static_cast<size_t>(planned.number)];
        item.text = GetString(planned.value, L"TEXT", L"");
        item.link.ReadFromRecord(planned.value);
        hasItems_ = true;
    }
}

HMENU CUIPopupMenu::MakeMenu(int firstId, int ownerId) {
    if (menu_)
        return menu_;
    menu_ = CreatePopupMenu();
    if (!menu_)
        return nullptr;
    ownerId_ = ownerId;
    int id = firstId;
    for (Item& item : items_) {
        if (item.text.empty())
            continue;
        AppendMenuW(menu_, MF_STRING, static_cast<UINT_PTR>(id), item.text.c_str());
        item.commandId = id++;
    }
    return menu_;
}

const CUIPopupMenu::Item* CUIPopupMenu::FindByCommand(int id) const {
    if (id == 0)
        return nullptr;
    for (const Item& item : items_)
        if (item.commandId == id)
            return &item;
    return nullptr;
}
