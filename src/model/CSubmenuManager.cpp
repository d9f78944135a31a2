#include "model/CSubmenuManager.h"

#include "base/PathUtil.h"
#include "base/Text.h"

CSubmenuManager::CSubmenuManager() : entries_(kEntries) {}

void CSubmenuManager::Clear() {
    for (CSubMenu& entry : entries_) {
        entry.name.clear();
        entry.page.reset();
    }
}

void CSubmenuManager::LoadList(const std::wstring& list) {
    Clear();
    std::wstring rest = list;
    std::wstring token;
    for (int filled = 0; filled < limit_;) {
        TakeToken(rest, L"|", token);
        if (token.empty())
            break;
        entries_[filled++].name = token;
    }
}

int CSubmenuManager::IndexOf(const std::wstring& name) const {
    for (int i = 0; i < kEntries; ++i) {
        if (EqualsNoCase(entries_[i].name, name))
            return i;
    }
    return -1;
}

int CSubmenuManager::FreeEntry() {
    int index = IndexOf(L"");
    if (index >= 0) {
        entries_[index].name.clear();
        entries_[index].page.reset();
    }
    return index;
}

CMenuPage* CSubmenuManager::GetOrCreatePage(const std::wstring& name) {
    // A page in an entry without a name would be destroyed when the entry is handed out again.
    if (name.empty())
        return nullptr;
    int index = IndexOf(name);
    if (index < 0) {
        index = FreeEntry();
        if (index < 0)
            return nullptr;
        entries_[index].name = name;
    }
    CSubMenu& entry = entries_[index];
    if (!entry.page)
        entry.page = std::make_unique<CMenuPage>();
    return entry.page.get();
}

CMenuPage* CSubmenuManager::EntryPage(int index) const {
    if (index < 0 || index >= kEntries)
        return nullptr;
    return entries_[index].page.get();
}

std::wstring CSubmenuManager::EntryName(int index) const {
    if (index < 0 || index >= kEntries)
        return {};
    return entries_[index].name;
}
