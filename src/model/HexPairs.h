#pragma once
// A page whose header sets "PW" to a number other than 0 stores every value outside that header
// as hexadecimal digit pairs, one pair per character.
#include "model/PageSections.h"

#include <string>

class CKeyFileDocument;

// The page's header section, which holds the switch and is itself never stored as pairs.
constexpr const wchar_t* kPageHeaderSection = PageSections::kHeader;
constexpr wchar_t kHexPairsKey[] = L"PW";

// True when the page's header switches the pairs on (its "PW" read as the C library's _wtol).
bool StoresHexPairs(const CKeyFileDocument& page);

// The pairs of a value in upper-case digits; false for a character above U+00FF, which has no
// such form.
bool EncodeHexPairs(const std::wstring& value, std::wstring& encoded);

// How an odd last character decodes. The menu pairs it with the NUL that ends the text it reads
// (d = 0 - 48); the designer takes the missing digit as 0.
enum class OddHexDigit { PairedWithEnd, MissingIsZero };

// Each pair becomes the character 16 d(first) + d(second), with d(c) = c - 48 below 58 and
// c - 55 otherwise: '0'..'9' and 'A'..'F', anything else a meaningless value, never an error.
std::wstring DecodeHexPairs(const std::wstring& value, OddHexDigit odd);
