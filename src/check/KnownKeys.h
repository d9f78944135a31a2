#pragma once
// The sections a page file may hold and the keys each is read with, taken from the readers' own
// key lists, with the syntax of each value. The checker finds misspelt keys and sections and
// malformed values with it; the format reference is held against it.
#include "model/ValueSyntax.h"

#include <string>
#include <vector>

enum class SectionKind {
    Application, // "APPLICATION": the designer's own keys besides PW and LANGUAGE
    Menu,
    Window,
    Desktop,
    SplashScreen,
    Access,
    Submenus,
    Image, // the numbered kinds, "000" to "999" after their prefix (ObjectKinds.h)
    GroupBox,
    Static,
    Button,
    TextViewer,
    Tooltip,
    Unknown,
};

struct KnownKey {
    std::wstring name; // "SUBMENU-%03d" and "Item-%02d" stand for their numbered keys
    ValueSyntax syntax;
};

// Every kind but Unknown, in the order a page file usually holds them.
const std::vector<SectionKind>& AllSectionKinds();
// "MENU", or the prefix and "%03d" for a numbered kind.
const wchar_t* SectionKindName(SectionKind kind);
// What reads the section, for messages: "a button", "the page's window settings".
const wchar_t* SectionKindReader(SectionKind kind);
// anyCase: names match without regard to case (a disk file), else exactly (an archive text).
// A numbered kind needs three digits after its prefix.
SectionKind SectionKindOf(const std::wstring& section, bool anyCase);

// The keys the menu reads in a section of the kind, in the order it reads them (made once).
const std::vector<KnownKey>& KnownKeysOf(SectionKind kind);
// The keys a function link ("LINK", a popup item) is read with.
std::vector<KnownKey> LinkKeys();
// Whether the section kind takes keys beyond its list (the designer's notes in APPLICATION).
bool TakesOtherKeys(SectionKind kind);
bool IsKnownKey(SectionKind kind, const std::wstring& key, bool anyCase);
// A one-line description of the syntax: "(left,top,right,bottom)".
const wchar_t* ValueSyntaxText(ValueSyntax syntax);

// The known key or section name within two edits of name (letter case ignored), the nearest
// first; empty when there is none. A numbered section is compared by its prefix and keeps its
// number (a button's prefix misspelt, with 007, gives the button section 007).
std::wstring NearestKey(SectionKind kind, const std::wstring& key);
std::wstring NearestSectionName(const std::wstring& section);

// Edits (insert, delete, replace one character) from a to b, ignoring letter case; stops
// counting above limit and then gives limit + 1.
int EditDistance(const std::wstring& a, const std::wstring& b, int limit);
