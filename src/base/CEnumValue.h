#pragma once
// An enumeration setting built from a spec text such as "UNDEF,MAINPAGE,SUBPAGE,|UNDEF": item
// names each followed by a comma, then a vertical bar and the default item's name.
#include <string>

class CEnumValue {
public:
    CEnumValue() = default;
    explicit CEnumValue(const std::wstring& spec) { Init(spec); }

    void Init(const std::wstring& spec);
    int IndexOf(const std::wstring& name) const;
    std::wstring NameAt(int index) const;
    void SetByName(const std::wstring& name);
    void SetByIndex(int index);
    std::wstring CurrentName() const { return NameAt(index_); }
    bool IsName(const std::wstring& text) const { return name_ == text; }

    int Index() const { return index_; }
    const std::wstring& StoredName() const { return name_; }
    const std::wstring& DefaultName() const { return defaultName_; }
    int DefaultIndex() const { return defaultIndex_; }
    int LastIndex() const { return lastIndex_; }

private:
    std::wstring items_; // everything up to and including the comma before the bar
    std::wstring name_;
    std::wstring defaultName_;
    int index_ = 0;
    int defaultIndex_ = 0;
    int lastIndex_ = 0;
};
