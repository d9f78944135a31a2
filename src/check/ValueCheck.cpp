#include "check/ValueCheck.h"

#include "base/PortableProfileStore.h"
#include "base/Text.h"
#include "model/SectionRecord.h"

#include <vector>

namespace {

// A whole number with blanks around it and an optional sign: what _wtol reads entirely.
bool IsWholeNumber(const std::wstring& text) {
    size_t i = SkipSpacesAndTabs(text, 0, text.size());
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        ++i;
    const size_t digits = i;
    while (i < text.size() && text[i] >= L'0' && text[i] <= L'9')
        ++i;
    if (i == digits || i - digits > 10)
        return false;
    return SkipSpacesAndTabs(text, i, text.size()) == text.size();
}

// "(a,b,...)" with count whole numbers.
bool IsNumberList(const std::wstring& value, size_t count, std::vector<int32_t>& numbers) {
    if (value.size() < 2 || value.front() != L'(' || value.back() != L')')
        return false;
    numbers.clear();
    const std::wstring inner = value.substr(1, value.size() - 2);
    size_t start = 0;
    while (true) {
        const size_t comma = inner.find(L',', start);
        const std::wstring token =
            inner.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start);
        if (!IsWholeNumber(token))
            return false;
        numbers.push_back(WToL(token));
        if (comma == std::wstring::npos)
            break;
        start = comma + 1;
    }
    return numbers.size() == count;
}

std::wstring Record(const std::wstring& value) {
    std::wstring record;
    AppendEntry(record, L"V", value);
    return record;
}

std::wstring RectangleNote(const std::wstring& value) {
    // A default no value can give, to tell when the getter fell back to it.
    const Rect marker{-7, -7, -7, -7};
    const Rect read = GetRect(Record(value), L"V", marker);
    std::vector<int32_t> n;
    const bool wellFormed = IsNumberList(value, 4, n);
    if (wellFormed && read == Rect{n[0], n[1], n[2], n[3]})
        return std::wstring();
    const std::wstring what = wellFormed ? L"is not a rectangle the menu takes as written"
                                         : L"is not (left,top,right,bottom)";
    if (read == marker)
        return what + L": the menu reads an empty rectangle and takes the object's default "
                      L"position instead";
    if (read.IsEmpty())
        return what + L": the menu reads (0,0,0,0) and the object has no size";
    return what + L": the menu reads it as " + RectValue(read);
}

std::wstring ColourNote(const std::wstring& value) {
    std::vector<int32_t> n;
    if (IsNumberList(value, 3, n) && n[0] >= 0 && n[0] <= 255 && n[1] >= 0 && n[1] <= 255 &&
        n[2] >= 0 && n[2] <= 255)
        return std::wstring();
    const Color marker = 0xFF000000u;
    const Color read = GetColor(Record(value), L"V", marker);
    const std::wstring what = L"is not (red,green,blue) with each 0 to 255";
    if (read == marker)
        return what + L": the menu takes the default colour instead";
    return what + L": the menu reads it as " + ColorValue(read);
}

} // namespace

std::wstring MalformedValueNote(ValueSyntax syntax, const std::wstring& value) {
    if (value.empty())
        return std::wstring();
    switch (syntax) {
    case ValueSyntax::Rectangle:
        return RectangleNote(value);
    case ValueSyntax::Colour:
        return ColourNote(value);
    case ValueSyntax::Integer:
        if (IsWholeNumber(value))
            return std::wstring();
        return L"is not a whole number: the menu reads it as " + DecimalText(WToL(value));
    case ValueSyntax::Flag:
        if (IsWholeNumber(value))
            return std::wstring();
        return L"is not 0 or 1: the menu reads it as " +
               std::wstring(WToL(value) != 0 ? L"1 (on)" : L"0 (off)");
    default:
        return std::wstring();
    }
}

namespace {

std::wstring WithoutComment(std::wstring value) {
    const size_t comment = value.find(L"/*");
    if (comment != std::wstring::npos)
        value = TrimEnd(value.substr(0, comment));
    return value;
}

} // namespace

std::wstring ReadsApartNote(const std::wstring& written, bool link, bool inArchive) {
    std::wstring fromDisk = DiskProfileValue(written);
    std::wstring fromArchive = written;
    if (link) {
        fromDisk = WithoutComment(fromDisk);
        fromArchive = WithoutComment(fromArchive);
    }
    if (fromDisk == fromArchive)
        return std::wstring();
    const std::wstring disk = L"\"" + fromDisk + L"\"";
    const std::wstring archive = L"\"" + fromArchive + L"\"";
    if (inArchive)
        return L"the menu reads " + archive +
               L" from MENU.DAT, blanks and quotes as written, but " + disk +
               L" from a loose page file. Write the value without blanks at its ends or " +
               L"quotes around it";
    return L"the menu reads " + disk + L" from this file but " + archive +
           L" from MENU.DAT when the page is packed as it lies, since the archive keeps blanks "
           L"and quotes as written (menupack packs a value that has a form both read alike in "
           L"that form). Write the value without blanks at its ends or quotes around it";
}
