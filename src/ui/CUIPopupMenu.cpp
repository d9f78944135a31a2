#include "ui/CUIPopupMenu.h"

#include "core/CProfile.h"
#include "core/SectionRecord.h"
#include "core/Text.h"

CUIPopupMenu::~CUIPopupMenu() {
    if (menu_)
        DestroyMenu(menu_);
}

void CUIPopupMenu::Load(const CProfile& profile, const std::wstring& section) {
    for (int i = 0; i < kMaxItems; ++i) {
        // Each value is a record of its own: "TEXT" and the link's keys.
        const std::wstring value = profile.ReadString(section, L"Item-" + DecimalText(i, 2), L"");
        if (value.empty())
            continue;
        Item& item = items_[static_cast<size_t>(i)];
        item.text = GetString(value, L"TEXT", L"");
        item.link.ReadFromRecord(value);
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
