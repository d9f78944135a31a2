#pragma once
// A page whose header sets "PW" to a number other than 0 stores every other value as hexadecimal
// digit pairs, one pair per character. The menu reads every value after the switch through the
// pairs, the header's LANGUAGE too; only "PW" itself is read as written. Every reader and writer
// of page values goes through these functions, so that all of them agree with the menu.
#include "model/PageSections.h"

#include <cstddef>
#include <string>

class CKeyFileDocument;

// The page's header section, which holds the switch.
constexpr const wchar_t* kPageHeaderSection = PageSections::kHeader;
constexpr wchar_t kHexPairsKey[] = L"PW";

// True when the page's header switches the pairs on (its "PW" read as the C library's _wtol).
bool StoresHexPairs(const CKeyFileDocument& page);

// The switch itself: the one value of such a page that is never stored as pairs.
bool IsHexPairsSwitch(const std::wstring& section, const std::wstring& key);

// The pairs of a value in upper-case digits; false for a character above U+00FF, which has no
// such form.
bool EncodeHexPairs(const std::wstring& value, std::wstring& encoded);

// Each pair becomes the character 16 d(first) + d(second), with d(c) = c - 48 below 58 and
// c - 55 otherwise: '0'..'9' and 'A'..'F', anything else a meaningless value, never an error.
// An odd last digit is paired with the NUL that ends the text the menu reads (d = -48).
std::wstring DecodeHexPairs(const std::wstring& value);

// A value of the page as the menu reads it from the disk file: decoded where the page stores
// pairs.
std::wstring PageValue(const CKeyFileDocument& page, const std::wstring& section,
                       const std::wstring& key);
// The form a value is stored in on that page (its pairs, or the value itself); false when the
// page stores pairs and the value has a character without one.
bool StoredPageValue(const CKeyFileDocument& page, const std::wstring& section,
                     const std::wstring& key, const std::wstring& value, std::wstring& stored);
// Sets a value in the form the page stores it; false, and nothing changes, when it has no such
// form or the document refuses it.
bool SetPageValue(CKeyFileDocument& page, const std::wstring& section, const std::wstring& key,
                  const std::wstring& value);
// How many characters of the file a value takes on that page (two for each where it stores
// pairs), to hold against what the menu reads of a line.
size_t StoredPageLength(const CKeyFileDocument& page, const std::wstring& section,
                        const std::wstring& key, const std::wstring& value);
