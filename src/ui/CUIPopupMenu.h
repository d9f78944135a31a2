#pragma once
// The popup menu a button can carry: up to 30 items from the button's "Item-00" .. "Item-29"
// keys, each with its own text and function link. The system menu is made on first use and
// kept, so its items and command ids never change.
#include "model/CLink.h"
#include "model/MenuMessages.h"

#include <windows.h>

#include <array>
#include <string>
#include <vector>

struct PlannedPopupItem;

class CUIPopupMenu {
public:
    static constexpr int kMaxItems = 30;
    static_assert(kMaxItems == MenuCommands::kPopupItems.Size(), "one command id per item");

    struct Item {
        std::wstring text;
        CLink link;
        int commandId = 0; // 0 until the menu is made; items without text never get one
    };

    CUIPopupMenu() = default;
    ~CUIPopupMenu();
    CUIPopupMenu(const CUIPopupMenu&) = delete;
    CUIPopupMenu& operator=(const CUIPopupMenu&) = delete;

    // Takes the items the page plan read from the button's section.
    void Load(const std::vector<PlannedPopupItem>& items);
    // The system popup menu: one item per non-empty text, ids counted up from firstId.
    HMENU MakeMenu(int firstId, int ownerId);
    // The item whose command id that is, or null.
    const Item* FindByCommand(int id) const;

    bool HasItems() const { return hasItems_; }
    const Item& ItemAt(int index) const { return items_[static_cast<size_t>(index)]; }
    int OwnerId() const { return ownerId_; }

private:
    bool hasItems_ = false;
    std::array<Item, kMaxItems> items_;
    HMENU menu_ = nullptr;
    int ownerId_ = 0;
};
