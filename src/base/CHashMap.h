#pragma once
// A small text-to-text table kept in insertion order and searched from the front.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CHashPair {
public:
    CHashPair(std::wstring pairKey, std::wstring pairValue)
        : key(std::move(pairKey)), value(std::move(pairValue)) {}
    virtual ~CHashPair() = default;

    std::wstring key;
    std::wstring value;
};

class CHashMap {
public:
    explicit CHashMap(size_t capacity = 0) { pairs_.reserve(capacity); }
    virtual ~CHashMap() = default;
    CHashMap(const CHashMap&) = delete;
    CHashMap& operator=(const CHashMap&) = delete;

    // Appends a pair; a key that is already there is stored again but never found.
    void Add(const std::wstring& key, const std::wstring& value);
    // The first pair whose key equals key exactly, or null.
    const CHashPair* Find(const std::wstring& key) const;
    // The value of Find; false and an empty value when there is none.
    bool Get(const std::wstring& key, std::wstring& value) const;
    void Clear() { pairs_.clear(); }
    size_t Count() const { return pairs_.size(); }

private:
    // Pairs live on the heap so a pair found stays where it is while others are added.
    std::vector<std::unique_ptr<CHashPair>> pairs_;
};
