#pragma once
// Section records and the typed getters that every object reader uses. A record is one text of
// entries "KEY=value" each ended by U+00B6; a key list is key names each ended by U+00B6.
#include "base/Geometry.h"

#include <string>

void AppendKey(std::wstring& keyList, const std::wstring& key);
void AppendEntry(std::wstring& record, const std::wstring& key, const std::wstring& value);

// Every getter takes the first occurrence of key + "=" anywhere in the record (plain substring
// search). A record read from a page holds every key of its list, those the file lacks with an
// empty value, so an empty value counts as missing: every getter then gives its default.
std::wstring GetString(const std::wstring& record, const std::wstring& key,
                       const std::wstring& defaultValue);
// A value a record holds must not hold "KEY=" of a key the record is searched for: a getter could
// take that key from inside the value. The key of the key list that the value holds so, or empty
// when it holds none; of keys found at the same place the longest ("BKCOLOR" over "COLOR").
std::wstring KeyInsideValue(const std::wstring& value, const std::wstring& keyList);

int32_t GetInt(const std::wstring& record, const std::wstring& key, int32_t defaultValue);
int GetBool(const std::wstring& record, const std::wstring& key, int defaultValue);
Rect GetRect(const std::wstring& record, const std::wstring& key, const Rect& defaultValue);
Color GetColor(const std::wstring& record, const std::wstring& key, Color defaultValue);

// The written forms that the getters read: "(left,top,right,bottom)" and "(red,green,blue)".
std::wstring RectValue(const Rect& rect);
std::wstring ColorValue(Color color);
