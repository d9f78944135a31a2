#include "base/CEnumValue.h"

namespace {

// Items are the pieces of the list each closed by a comma; index counts from 0.
bool ItemAt(const std::wstring& items, int index, std::wstring& item) {
    if (index < 0)
        return false;
    size_t start = 0;
    for (int i = 0;; ++i) {
        size_t comma = items.find(L',', start);
        if (comma == std::wstring::npos)
            return false;
        if (i == index) {
            item = items.substr(start, comma - start);
            return true;
        }
        start = comma + 1;
    }
}

} // namespace

void CEnumValue::Init(const std::wstring& spec) {
    *this = CEnumValue();
    size_t bar = spec.find(L",|");
    if (bar == std::wstring::npos)
        return;
    items_ = spec.substr(0, bar + 1);
    defaultName_ = spec.substr(bar + 2);
    name_ = defaultName_;
    defaultIndex_ = IndexOf(defaultName_);
    index_ = defaultIndex_;
    int count = 0;
    for (wchar_t c : items_)
        if (c == L',')
            ++count;
    lastIndex_ = count - 1;
}

int CEnumValue::IndexOf(const std::wstring& name) const {
    const std::wstring& wanted = name.empty() ? defaultName_ : name;
    size_t start = 0;
    for (int i = 0;; ++i) {
        size_t comma = items_.find(L',', start);
        if (comma == std::wstring::npos)
            return 0;
        if (items_.compare(start, comma - start, wanted) == 0)
            return i;
        start = comma + 1;
    }
}

std::wstring CEnumValue::NameAt(int index) const {
    std::wstring item;
    if (ItemAt(items_, index, item))
        return item;
    return defaultName_;
}

void CEnumValue::SetByName(const std::wstring& name) {
    index_ = IndexOf(name);
    name_ = name;
}

void CEnumValue::SetByIndex(int index) {
    index_ = index;
    name_ = NameAt(index);
}
