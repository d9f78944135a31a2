#pragma once
// Text helpers shared by every layer. Text is std::wstring holding UTF-16 code units on every
// platform (on Linux each wchar_t holds one code unit); conversions happen at the edges.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The separator of section records (U+00B6) and of link records inside a LINK value (U+00A6).
constexpr wchar_t kRecordSeparator = 0x00B6;
constexpr wchar_t kLinkSeparator = 0x00A6;

// The text of an enumeration's value from a table written in the enumeration's order (one text
// per value, which the table's owner asserts); empty past the table's end.
template <typename Enum, size_t Count>
const wchar_t* TextOfValue(const wchar_t* const (&texts)[Count], Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < Count ? texts[index] : L"";
}

// Upper and lower case of ASCII and Latin-1 letters (what a file name on a medium uses).
std::wstring ToUpper(std::wstring text);
std::wstring ToLower(std::wstring text);
bool EqualsNoCase(const std::wstring& a, const std::wstring& b);

// The blanks a profile line is trimmed of: space and tab only.
bool IsSpaceOrTab(wchar_t c);
// What the C library's isspace takes in the "C" locale: space, tab, LF, VT, FF and CR.
bool IsWhiteSpace(wchar_t c);
// The first position in [start, end) that is no space or tab; end when there is none.
size_t SkipSpacesAndTabs(const std::wstring& text, size_t start, size_t end);
// The end of [start, end) once the spaces and tabs it ends with are left off; start at least.
size_t BackOverSpacesAndTabs(const std::wstring& text, size_t start, size_t end);
// text[start, end) without the spaces and tabs at its ends.
std::wstring Trim(const std::wstring& text, size_t start, size_t end);
std::wstring Trim(const std::wstring& text);
// text without the spaces and tabs it ends with.
std::wstring TrimEnd(const std::wstring& text);
// Trim that also takes CRs off both ends: for a line split at LF, which keeps its CR.
std::wstring TrimIncludingCr(const std::wstring& text);

// Replaces the first occurrence of oldText, if any.
void ReplaceFirst(std::wstring& text, const std::wstring& oldText, const std::wstring& newText);
// Replaces the first occurrence of oldText again and again until there is none (a new text that
// holds the old one is replaced once per occurrence, left to right).
void ReplaceAll(std::wstring& text, const std::wstring& oldText, const std::wstring& newText);

// The C library's _wtol: leading white space skipped, optional sign, digits up to the first other
// character, 0 when there are none; the result saturates at the 32-bit limits.
int32_t WToL(const std::wstring& text);

// Decimal text of a number, padded with leading zeros to at least width digits ("%0*d").
std::wstring DecimalText(int64_t value, int width = 0);

// The parts of a text between separators, each kept as it is (an empty one too); no part for an
// empty text or after a final separator.
std::vector<std::wstring> SplitAt(const std::wstring& text, wchar_t separator);
// SplitAt LF: a CR before the LF stays with its line.
std::vector<std::wstring> SplitLines(const std::wstring& text);

// Where the line of a profile text that begins at start ends, as the Windows private-profile
// reader ends it: at CR LF, at LF, or at a CR alone. Gives the end of the line's own text and
// sets next to where the following line begins (the text's size after the last one).
size_t ProfileLineEnd(const std::wstring& text, size_t start, size_t& next);
// The lines of a profile text without their ends; none after a final line end.
std::vector<std::wstring> SplitProfileLines(const std::wstring& text);

// Replaces each "%s" of a format text in turn by the next value; values are inserted unchanged.
std::wstring FormatValues(const std::wstring& format, const std::vector<std::wstring>& values);

// Bytes of a text file as the platform's private-profile functions read them: FF FE starts UTF-16
// little endian, FE FF UTF-16 big endian, EF BB BF UTF-8 (the mark is dropped); anything else is
// the ANSI code page. A trailing odd byte of UTF-16 text is dropped.
std::wstring DecodeText(const uint8_t* data, size_t size);
std::wstring DecodeUtf16Le(const uint8_t* data, size_t size);
// UTF-16 little endian with a byte-order mark.
std::vector<uint8_t> EncodeUtf16LeWithBom(const std::wstring& text);

// A name as it can be shown: control characters (which could move the cursor, clear the line or
// hide what follows) as \xNN.
std::wstring Printable(const std::wstring& name);

// UTF-8 at the edges (command lines and files of the native tools, test output).
std::wstring FromUtf8(const std::string& text);
std::string ToUtf8(const std::wstring& text);
