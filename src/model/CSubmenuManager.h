#pragma once
// The table of sub pages of the document: a fixed table of entries, each holding a sub page's
// name and, once it has been shown, the page. The names come from the main page's sub-menu list;
// pages are created and read on first use. An entry is free when its name is empty; names compare
// without regard to case; an entry keeps its index while it is in use.
#include "model/CMenuPage.h"

#include <memory>
#include <string>
#include <vector>

class CSubMenu {
public:
    virtual ~CSubMenu() = default;

    std::wstring name;
    std::unique_ptr<CMenuPage> page;
};

class CSubmenuManager {
public:
    static constexpr int kEntries = 1000;

    CSubmenuManager();
    virtual ~CSubmenuManager() = default;
    CSubmenuManager(const CSubmenuManager&) = delete;
    CSubmenuManager& operator=(const CSubmenuManager&) = delete;

    // Frees every entry and destroys its page.
    void Clear();
    // Clear, then the names of a "|"-separated list from the first entry on; an empty name ends
    // the list, and at most the limit of names is taken.
    void LoadList(const std::wstring& list);
    // The first entry of that name (the empty name finds the first free entry), or -1.
    int IndexOf(const std::wstring& name) const;
    // Clears the first free entry and returns its index, or -1 when every entry is in use.
    int FreeEntry();
    // The page of the entry of that name, created empty when it has none; a name without an
    // entry gets the first free one. Null when the table is full or the name is empty.
    CMenuPage* GetOrCreatePage(const std::wstring& name);

    CMenuPage* EntryPage(int index) const;
    std::wstring EntryName(int index) const;
    int Limit() const { return limit_; }

private:
    std::vector<CSubMenu> entries_;
    int limit_ = kEntries;
};
