/*
 * Reads typed values from a record, each getter first turning the kind's default text into a value
 * and then handing that to the same record getter as its fallback.
 */
#include "model/ObjectRecord.h"

#include "model/ObjectKinds.h"
#include "model/SectionRecord.h"

ObjectRecord::ObjectRecord(ObjectKind kind, const std::wstring& record)
    : kind_(KindRow(kind)), record_(record) {}

std::wstring ObjectRecord::DefaultEntry(const wchar_t* key) const {
    const ObjectKey* known = kind_.Key(key);
    std::wstring entry;
    // A key the kind does not have gets an empty entry, so the getter falls back to its own last
    // default: an empty text, 0, false or an empty rectangle.
    AppendEntry(entry, key, known ? known->defaultValue : L"");
    return entry;
}

std::wstring ObjectRecord::Text(const wchar_t* key) const {
    return GetString(record_, key, GetString(DefaultEntry(key), key, L""));
}

int32_t ObjectRecord::Integer(const wchar_t* key) const {
    return GetInt(record_, key, GetInt(DefaultEntry(key), key, 0));
}

bool ObjectRecord::Flag(const wchar_t* key) const {
    return GetBool(record_, key, GetBool(DefaultEntry(key), key, 0)) != 0;
}

Rect ObjectRecord::Rectangle(const wchar_t* key) const {
    return GetRect(record_, key, GetRect(DefaultEntry(key), key, Rect{}));
}

Color ObjectRecord::Colour(const wchar_t* key) const {
    return GetColor(record_, key, GetColor(DefaultEntry(key), key, 0));
}
