#include "check/KnownKeys.h"

#include "model/CAccessControl.h"
#include "model/CLink.h"
#include "model/CMenuPage.h"
#include "model/ObjectSpecs.h"
#include "model/PagePlan.h"
#include "base/Text.h"

#include <algorithm>

namespace {

const wchar_t kSubmenuKey[] = L"SUBMENU-%03d";
const wchar_t kPopupItemKey[] = L"Item-%02d";

bool IsFlag(const std::wstring& key) {
    static const wchar_t* const kFlags[] = {
        L"BGIMAGE",       L"BFRAMELESS",  L"BBGSOUND", L"BGSOUNDREPEAT", L"ENABLE",
        L"AUTOCLOSE",     L"LICENSE_EN",  L"NOTE_EN",  L"PASSWORD_EN",   L"BFRAME",
        L"BKTRANSPARENT", L"ALIGNCENTER", L"POSLOCK",  L"BHSCROLL",      L"BVSCROLL",
        L"TOOLTIPEN",     L"TRANSPARENT"};
    return std::any_of(std::begin(kFlags), std::end(kFlags),
                       [&](const wchar_t* flag) { return key == flag; });
}

ValueSyntax SyntaxOf(const std::wstring& key) {
    if (key == L"POSITION")
        return ValueSyntax::Rectangle;
    if (key.size() > 5 && key.compare(key.size() - 5, 5, L"COLOR") == 0)
        return ValueSyntax::Colour;
    if (key == L"FONT")
        return ValueSyntax::Font;
    if (key == L"WIDTH" || key == L"HEIGHT" || key == L"DURATION" || key == L"BARHEIGHT" ||
        key == L"PW")
        return ValueSyntax::Integer;
    if (IsFlag(key))
        return ValueSyntax::Flag;
    if (key == L"TYPE" || key == L"FRAMETYPE" || key == L"BARSTYLE" || key == L"PAGETYPE" ||
        key == L"FUNC")
        return ValueSyntax::Name;
    if (key == L"LINK")
        return ValueSyntax::Link;
    if (key == L"LISTBOX" || key == kPopupItemKey)
        return ValueSyntax::Record;
    if (key.find(L"FILE") != std::wstring::npos)
        return ValueSyntax::File;
    return ValueSyntax::Text;
}

// The keys of a reader's key list, each once, in list order.
void AddKeys(std::vector<KnownKey>& keys, const std::wstring& keyList) {
    size_t start = 0;
    while (start < keyList.size()) {
        size_t end = keyList.find(kRecordSeparator, start);
        if (end == std::wstring::npos)
            end = keyList.size();
        std::wstring name = keyList.substr(start, end - start);
        start = end + 1;
        const bool seen = std::any_of(keys.begin(), keys.end(),
                                      [&](const KnownKey& key) { return key.name == name; });
        if (!name.empty() && !seen)
            keys.push_back({name, SyntaxOf(name)});
    }
}

const NumberedSections* NumberedOf(SectionKind kind) {
    ObjectKind object;
    switch (kind) {
    case SectionKind::Image:
        object = ObjectKind::Image;
        break;
    case SectionKind::GroupBox:
        object = ObjectKind::GroupBox;
        break;
    case SectionKind::Static:
        object = ObjectKind::Static;
        break;
    case SectionKind::Button:
        object = ObjectKind::Button;
        break;
    case SectionKind::TextViewer:
        object = ObjectKind::TextViewer;
        break;
    default:
        return nullptr;
    }
    return &NumberedKind(object);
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
bool MatchesNumbered(const std::wstring& key, const wchar_t* pattern, bool anyCase) {
    const std::wstring spec(pattern);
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
    static const std::vector<SectionKind> kinds = {
        SectionKind::Application, SectionKind::Menu,         SectionKind::Window,
        SectionKind::Desktop,     SectionKind::SplashScreen, SectionKind::Access,
        SectionKind::Submenus,    SectionKind::Image,        SectionKind::GroupBox,
        SectionKind::Static,      SectionKind::Button,       SectionKind::TextViewer,
        SectionKind::Tooltip};
    return kinds;
}

const wchar_t* SectionKindName(SectionKind kind) {
    switch (kind) {
    case SectionKind::Application:
        return L"APPLICATION";
    case SectionKind::Menu:
        return L"MENU";
    case SectionKind::Window:
        return L"WINDOW";
    case SectionKind::Desktop:
        return L"DESKTOP";
    case SectionKind::SplashScreen:
        return L"SPLASHSCREEN";
    case SectionKind::Access:
        return L"ACCESS";
    case SectionKind::Submenus:
        return L"SUBMENUS";
    case SectionKind::Image:
        return L"IMAGE-%03d";
    case SectionKind::GroupBox:
        return L"GROUPBOX-%03d";
    case SectionKind::Static:
        return L"TEXT-%03d";
    case SectionKind::Button:
        return L"BUTTON-%03d";
    case SectionKind::TextViewer:
        return L"TEXTAREA-%03d";
    case SectionKind::Tooltip:
        return L"TOOLTIP";
    case SectionKind::Unknown:
        break;
    }
    return L"";
}

const wchar_t* SectionKindReader(SectionKind kind) {
    switch (kind) {
    case SectionKind::Application:
        return L"the project header";
    case SectionKind::Menu:
        return L"the page";
    case SectionKind::Window:
        return L"the page's window";
    case SectionKind::Desktop:
        return L"the desktop cover";
    case SectionKind::SplashScreen:
        return L"the splash screen";
    case SectionKind::Access:
        return L"the access settings";
    case SectionKind::Submenus:
        return L"the sub page list";
    case SectionKind::Image:
        return L"an image";
    case SectionKind::GroupBox:
        return L"a group box";
    case SectionKind::Static:
        return L"a static text";
    case SectionKind::Button:
        return L"a button";
    case SectionKind::TextViewer:
        return L"a text viewer";
    case SectionKind::Tooltip:
        return L"the tooltip";
    case SectionKind::Unknown:
        break;
    }
    return L"nothing";
}

SectionKind SectionKindOf(const std::wstring& section, bool anyCase) {
    for (SectionKind kind : AllSectionKinds()) {
        const wchar_t* name = SectionKindName(kind);
        const bool match = NumberedOf(kind) ? MatchesNumbered(section, name, anyCase)
                           : anyCase        ? EqualsNoCase(section, name)
                                            : section == name;
        if (match)
            return kind;
    }
    return SectionKind::Unknown;
}

std::vector<KnownKey> KnownKeysOf(SectionKind kind) {
    std::vector<KnownKey> keys;
    switch (kind) {
    case SectionKind::Application:
        AddKeys(keys, L"PW\u00B6LANGUAGE\u00B6");
        break;
    case SectionKind::Menu:
        AddKeys(keys, CMenuPage::MenuKeyList());
        break;
    case SectionKind::Window:
        AddKeys(keys, CMenuPage::WindowKeyList());
        break;
    case SectionKind::Desktop:
        AddKeys(keys, CMenuPage::DesktopKeyList());
        break;
    case SectionKind::SplashScreen:
        AddKeys(keys, CMenuPage::SplashKeyList());
        break;
    case SectionKind::Access:
        AddKeys(keys, CAccessControl::KeyList());
        break;
    case SectionKind::Submenus:
        keys.push_back({kSubmenuKey, ValueSyntax::File});
        break;
    case SectionKind::Image:
        AddKeys(keys, ObjectSpecs::ImageKeyList());
        break;
    case SectionKind::GroupBox:
        AddKeys(keys, ObjectSpecs::GroupBoxKeyList());
        break;
    case SectionKind::Static:
        AddKeys(keys, ObjectSpecs::StaticKeyList());
        break;
    case SectionKind::Button:
        AddKeys(keys, ObjectSpecs::ButtonKeyList());
        keys.push_back({L"LINK", ValueSyntax::Link});
        keys.push_back({L"LISTBOX", ValueSyntax::Record});
        keys.push_back({kPopupItemKey, ValueSyntax::Record});
        break;
    case SectionKind::TextViewer:
        AddKeys(keys, ObjectSpecs::TextAreaKeyList());
        break;
    case SectionKind::Tooltip:
        AddKeys(keys, ObjectSpecs::TooltipKeyList());
        break;
    case SectionKind::Unknown:
        break;
    }
    return keys;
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
                               ? MatchesNumbered(key, known.name.c_str(), anyCase)
                           : anyCase ? EqualsNoCase(key, known.name)
                                     : key == known.name;
        if (match)
            return true;
    }
    return false;
}

const wchar_t* ValueSyntaxText(ValueSyntax syntax) {
    switch (syntax) {
    case ValueSyntax::Text:
        return L"text";
    case ValueSyntax::Integer:
        return L"a whole number";
    case ValueSyntax::Flag:
        return L"0 or 1";
    case ValueSyntax::Rectangle:
        return L"(left,top,right,bottom)";
    case ValueSyntax::Colour:
        return L"(red,green,blue), each 0 to 255";
    case ValueSyntax::Font:
        return L"(face,height,width,escapement,orientation,weight,italic,underline,strikeout,"
               L"charset,precision,clipping,quality,pitch and family)";
    case ValueSyntax::Name:
        return L"one name of its list, letter case counts";
    case ValueSyntax::File:
        return L"a file path; %CURRENTDIR% is the menu's folder";
    case ValueSyntax::Link:
        return L"KEY=value entries, each ended by \u00A6";
    case ValueSyntax::Record:
        return L"KEY=value entries, each ended by \u00B6";
    }
    return L"";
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
        if (const NumberedSections* numberedKind = NumberedOf(kind)) {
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
