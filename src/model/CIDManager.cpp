#include "model/CIDManager.h"

int CIDManager::BaseOf(Pool pool) {
    switch (pool) {
    case Pool::Buttons:
        return MenuCommands::kButtons.first;
    case Pool::Objects:
        return MenuCommands::kObjects.first;
    case Pool::ListBoxes:
        return MenuCommands::kListBoxes.first;
    }
    return 0;
}

int CIDManager::SizeOf(Pool pool) {
    switch (pool) {
    case Pool::Buttons:
        return MenuCommands::kButtons.Size();
    case Pool::Objects:
        return MenuCommands::kObjects.Size();
    case Pool::ListBoxes:
        return MenuCommands::kListBoxes.Size();
    }
    return 0;
}

int32_t* CIDManager::Entries(Pool pool) {
    switch (pool) {
    case Pool::Buttons:
        return buttons_.data();
    case Pool::Objects:
        return objects_.data();
    case Pool::ListBoxes:
        return listBoxes_.data();
    }
    return nullptr;
}

int CIDManager::Allocate(Pool pool) {
    int32_t* entries = Entries(pool);
    for (int i = 0; i < SizeOf(pool); ++i) {
        if (entries[i] == kNoId) {
            entries[i] = BaseOf(pool) + i;
            return entries[i];
        }
    }
    return kNoId;
}

void CIDManager::Release(Pool pool, int id) {
    int32_t* entries = Entries(pool);
    for (int i = 0; i < SizeOf(pool); ++i)
        if (entries[i] == id)
            entries[i] = kNoId;
}

void CIDManager::Refill() {
    buttons_.fill(kNoId);
    objects_.fill(kNoId);
    listBoxes_.fill(kNoId);
}
