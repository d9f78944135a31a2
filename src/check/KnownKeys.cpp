#include "check/KnownKeys.h"

#include "base/Text.h"
#include "model/CAccessControl.h"
#include "model/CLink.h"
#include "model/CMenuPage.h"
#include "model/ObjectKinds.h"
#include "model/PageSections.h"
#include "model/SectionRecord.h"

#include <algorithm>
#include <iterator>

namespace {

// The sub page list's numbered key, as the known keys name it.
std::wstring SubmenuKey() {
    return PageSections::kSubmenuKeyPrefix + std::wstring(L"%03d");
}

bool IsFlag(const std::wstring& key) {
    static const wchar_t* const kFlags[] = {L"BGIMAGE",       L"BFRAMELESS", L"BBGSOUND",
                                            L"BGSOUNDREPEAT", L"ENABLE",     L"AUTOCLOSE",
                                            L"LICENSE_EN",    L"NOTE_EN",    L"PASSWORD_EN"};
    return std::any_of(std::begin(kFlags), std::end(kFlags),
                       [&](const wchar_t* flag) { return key == flag; });
}

// The syntax of a key of the page's own sections or of a function link, by its name; the keys of
// the objects' sections have theirs in the kinds table.
ValueSyntax SyntaxOf(const std::wstring& key) {
    if (key.size() > 5 && key.compare(key.size() - 5, 5, L"COLOR") == 0)
        return ValueSyntax::Colour;
    if (key == L"WIDTH" || key == L"HEIGHT" || key == L"DURATION" || key == L"PW")
        return ValueSyntax::Integer;
    if (IsFlag(key))
        return ValueSyntax::Flag;
    if (key == L"PAGETYPE" || key == L"FUNC")
        return ValueSyntax::Name;
    if (key == SubmenuKey() || key.find(L"FILE") != std::wstring::npos)
        return ValueSyntax::File;
    return ValueSyntax::Text;
}

void AddKey(std::vector<KnownKey>& keys, const std::wstring& name, ValueSyntax syntax) {
    const bool seen = std::any_of(keys.begin(), keys.end(),
                                  [&](const KnownKey& key) { return key.name == name; });
    if (!name.empty() && !seen)
        keys.push_back({name, syntax});
}

// The keys of a reader's key list, each once, in list order.
void AddKeys(std::vector<KnownKey>& keys, const std::wstring& keyList) {
    size_t start = 0;
    while (start < keyList.size()) {
        size_t end = keyList.find(kRecordSeparator, start);
        if (end == std::wstring::npos)
            end = keyList.size();
        const std::wstring name = keyList.substr(start, end - start);
        start = end + 1;
        AddKey(keys, name, SyntaxOf(name));
    }
}

std::wstring HeaderKeyList() {
    return L"PW\u00B6LANGUAGE\u00B6";
}

std::wstring SubmenuKeyList() {
    std::wstring keys;
    AppendKey(keys, SubmenuKey());
    return keys;
}

struct SectionRow {
    SectionKind kind;
    std::wstring name;           // "MENU", or the prefix and "%03d" for a numbered kind
    const wchar_t* reader;       // for messages: "a button"
    std::wstring (*keyList)();   // the page's own sections: the list their reader reads
    const ObjectKindRow* object; // the objects' sections: their kind
};

// The page's own sections, then the objects' in the kinds table's order.
const std::vector<SectionRow>& SectionRows() {
    static const std::vector<SectionRow> table = [] {
        std::vector<SectionRow> rows = {
            {SectionKind::Application, PageSections::kHeader, L"the project header",
             &HeaderKeyList},
            {SectionKind::Menu, PageSections::kMenu, L"the page", &CMenuPage::MenuKeyList},
            {SectionKind::Window, PageSections::kWindow, L"the page's window",
             &CMenuPage::WindowKeyList},
            {SectionKind::Desktop, PageSections::kDesktop, L"the desktop cover",
             &CMenuPage::DesktopKeyList},
            {SectionKind::SplashScreen, PageSections::kSplash, L"the splash screen",
             &CMenuPage::SplashKeyList},
            {SectionKind::Access, PageSections::kAccess, L"the access settings",
             &CAccessControl::KeyList},
            {SectionKind::Submenus, PageSections::kSubmenus, L"the sub page list", &SubmenuKeyList},
        };
        const struct {
            SectionKind kind;
            ObjectKind object;
            const wchar_t* reader;
        } objects[] = {
            {SectionKind::Image, ObjectKind::Image, L"an image"},
            {SectionKind::GroupBox, ObjectKind::GroupBox, L"a group box"},
            {SectionKind::Static, ObjectKind::Static, L"a static text"},
            {SectionKind::Button, ObjectKind::Button, L"a button"},
            {SectionKind::TextViewer, ObjectKind::TextViewer, L"a text viewer"},
            {SectionKind::Tooltip, ObjectKind::Tooltip, L"the tooltip"},
        };
        for (const auto& object : objects) {
            const ObjectKindRow& kind = KindRow(object.object);
            const std::wstring name =
                kind.prefix ? kind.prefix + std::wstring(L"%03d") : std::wstring(kind.section);
            rows.push_back({object.kind, name, object.reader, nullptr, &kind});
        }
        return rows;
    }();
    return table;
}

const SectionRow* RowOf(SectionKind kind) {
    for (const SectionRow& row : SectionRows())
        if (row.kind == kind)
            return &row;
    return nullptr;
}

const ObjectKindRow* NumberedOf(SectionKind kind) {
    const SectionRow* row = RowOf(kind);
    return row && row->object && row->object->prefix ? row->object : nullptr;
}

bool StartsWith(const std::wstring& text, const std::wstring& start, bool anyCase) {
    if (text.size() < start.size())
        return false;
    const std::wstring head = text.substr(0, start.size());
    return anyCase ? EqualsNoCase(head, start) : head == start;
}

bool AllDigits(const std::wstring& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// A numbered key of a "NAME-%0Nd" pattern: the name, then exactly N digits.
bool MatchesNumbered(const std::wstring& key, const std::wstring& spec, bool anyCase) {
    const size_t percent = spec.find(L'%');
    const std::wstring prefix = spec.substr(0, percent);
    const size_t digits = static_cast<size_t>(spec[percent + 2] - L'0');
    return StartsWith(key, prefix, anyCase) && key.size() == prefix.size() + digits &&
           AllDigits(key.substr(prefix.size()));
}

// A numbered name's prefix and its number text: "BUTON-" and "007" for "BUTON-007".
bool SplitNumbered(const std::wstring& name, std::wstring& prefix, std::wstring& number) {
    const size_t dash = name.rfind(L'-');
    if (dash == std::wstring::npos || dash == 0)
        return false;
    prefix = name.substr(0, dash + 1);
    number = name.substr(dash + 1);
    return number.empty() || AllDigits(number);
}

} // namespace

const std::vector<SectionKind>& AllSectionKinds() {
    static const std::vector<SectionKind> all = [] {
        std::vector<SectionKind> kinds;
        for (const SectionRow& row : SectionRows())
            kinds.push_back(row.kind);
        return kinds;
    }();
    return all;
}

const wchar_t* SectionKindName(SectionKind kind) {
    const SectionRow* row = RowOf(kind);
    return row ? row->name.c_str() : L"";
}

const wchar_t* SectionKindReader(SectionKind kind) {
    const SectionRow* row = RowOf(kind);
    return row ? row->reader : L"nothing";
}

SectionKind SectionKindOf(const std::wstring& section, bool anyCase) {
    for (const SectionRow& row : SectionRows()) {
        const bool match = NumberedOf(row.kind) ? MatchesNumbered(section, row.name, anyCase)
                           : anyCase            ? EqualsNoCase(section, row.name)
                                                : section == row.name;
        if (match)
            return row.kind;
    }
    return SectionKind::Unknown;
}

namespace {

std::vector<KnownKey> MakeKnownKeys(SectionKind kind) {
    std::vector<KnownKey> keys;
    const SectionRow* row = RowOf(kind);
    if (!row)
        return keys;
    if (row->object)
        for (const ObjectKey& key : row->object->keys)
            AddKey(keys, key.name, key.syntax);
    else
        AddKeys(keys, row->keyList());
    return keys;
}

} // namespace

const std::vector<KnownKey>& KnownKeysOf(SectionKind kind) {
    // Made once for every kind: the checker asks for each key of every section it reads.
    static const std::vector<std::vector<KnownKey>> kKeys = [] {
        std::vector<std::vector<KnownKey>> keys;
        for (int k = 0; k <= static_cast<int>(SectionKind::Unknown); ++k)
            keys.push_back(MakeKnownKeys(static_cast<SectionKind>(k)));
        return keys;
    }();
    return kKeys[static_cast<size_t>(kind)];
}

std::vector<KnownKey> LinkKeys() {
    std::vector<KnownKey> keys;
    AddKeys(keys, CLink::KeyList());
    return keys;
}

bool TakesOtherKeys(SectionKind kind) {
    return kind == SectionKind::Application || kind == SectionKind::Unknown;
}

bool IsKnownKey(SectionKind kind, const std::wstring& key, bool anyCase) {
    for (const KnownKey& known : KnownKeysOf(kind)) {
        const bool match = known.name.find(L'%') != std::wstring::npos
                               ? MatchesNumbered(key, known.name, anyCase)
                           : anyCase ? EqualsNoCase(key, known.name)
                                     : key == known.name;
        if (match)
            return true;
    }
    return false;
}

// What each syntax asks for, in the order of the enumeration.
const wchar_t* const kSyntaxTexts[] = {
    L"text",                            // Text
    L"a whole number",                  // Integer
    L"0 or 1",                          // Flag
    L"(left,top,right,bottom)",         // Rectangle
    L"(red,green,blue), each 0 to 255", // Colour
    L"(face,height,width,escapement,orientation,weight,italic,underline,strikeout,"
    L"charset,precision,clipping,quality,pitch and family)", // Font
    L"one name of its list, letter case counts",             // Name
    L"a file path; %CURRENTDIR% is the menu's folder",       // File
    L"KEY=value entries, each ended by \u00A6",              // Link
    L"KEY=value entries, each ended by \u00B6",              // Record
};
static_assert(std::size(kSyntaxTexts) == static_cast<size_t>(ValueSyntax::Record) + 1);

const wchar_t* ValueSyntaxText(ValueSyntax syntax) {
    return TextOfValue(kSyntaxTexts, syntax);
}

int EditDistance(const std::wstring& a, const std::wstring& b, int limit) {
    const std::wstring x = ToUpper(a), y = ToUpper(b);
    const int gap = static_cast<int>(x.size()) - static_cast<int>(y.size());
    if (gap > limit || -gap > limit)
        return limit + 1;
    std::vector<int> row(y.size() + 1);
    for (size_t j = 0; j <= y.size(); ++j)
        row[j] = static_cast<int>(j);
    for (size_t i = 1; i <= x.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        int best = row[0];
        for (size_t j = 1; j <= y.size(); ++j) {
            const int above = row[j];
            row[j] =
                std::min({above + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
            best = std::min(best, row[j]);
        }
        if (best > limit)
            return limit + 1;
    }
    return std::min(row[y.size()], limit + 1);
}

std::wstring NearestKey(SectionKind kind, const std::wstring& key) {
    constexpr int kLimit = 2;
    std::wstring nearest;
    int best = kLimit + 1;
    for (const KnownKey& known : KnownKeysOf(kind)) {
        if (known.name.find(L'%') != std::wstring::npos)
            continue;
        const int distance = EditDistance(key, known.name, kLimit);
        if (distance < best) {
            best = distance;
            nearest = known.name;
        }
    }
    return nearest;
}

std::wstring NearestSectionName(const std::wstring& section) {
    constexpr int kLimit = 2;
    std::wstring nearest;
    int best = kLimit + 1;
    std::wstring prefix, number;
    const bool numbered = SplitNumbered(section, prefix, number);
    for (SectionKind kind : AllSectionKinds()) {
        const std::wstring name = SectionKindName(kind);
        std::wstring candidate;
        int distance = kLimit + 1;
        if (const ObjectKindRow* numberedKind = NumberedOf(kind)) {
            if (!numbered)
                continue;
            // A number of other than three digits is read as no number at all.
            const int value =
                number.empty() || number.size() > 3 ? 0 : static_cast<int>(WToL(number));
            distance = EditDistance(prefix, numberedKind->prefix, kLimit);
            candidate = SectionName(*numberedKind, value);
        } else {
            distance = EditDistance(section, name, kLimit);
            candidate = name;
        }
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}
