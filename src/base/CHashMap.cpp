#include "base/CHashMap.h"

void CHashMap::Add(const std::wstring& key, const std::wstring& value) {
    pairs_.push_back(std::make_unique<CHashPair>(key, value));
}

const CHashPair* CHashMap::Find(const std::wstring& key) const {
    for (const auto& pair : pairs_) {
        if (pair->key == key)
            return pair.get();
    }
    return nullptr;
}

bool CHashMap::Get(const std::wstring& key, std::wstring& value) const {
    const CHashPair* pair = Find(key);
    if (pair == nullptr) {
        value.clear();
        return false;
    }
    value = pair->value;
    return true;
}
