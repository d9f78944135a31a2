#pragma once
// An object's record read as its kind reads it: each getter gives the value the section writes
// (as the record getters read it), or the key's default from the kind's row of the kinds table
// when the section writes none. It looks at the record while it lives.
#include "base/Geometry.h"
#include "model/Kinds.h"

#include <cstdint>
#include <string>

struct ObjectKindRow;

class ObjectRecord {
public:
    ObjectRecord(ObjectKind kind, const std::wstring& record);
    ObjectRecord(const ObjectRecord&) = delete;
    ObjectRecord& operator=(const ObjectRecord&) = delete;

    std::wstring Text(const wchar_t* key) const;
    int32_t Integer(const wchar_t* key) const;
    bool Flag(const wchar_t* key) const;
    Rect Rectangle(const wchar_t* key) const;
    Color Colour(const wchar_t* key) const;

private:
    // The key's default as an entry of its own, for the getters to read like a written value.
    std::wstring DefaultEntry(const wchar_t* key) const;

    const ObjectKindRow& kind_;
    const std::wstring& record_;
};
