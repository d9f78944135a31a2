#pragma once
// What each kind of page object is, in one table: the sections it is made from, when such a
// section counts and how far the menu looks for them, the id pool, where the object lies without
// a POSITION, the keys its reader asks for (with their syntax, defaults and name lists) and what
// a new object of the kind starts with in the designer. The page plan, the object readers, the
// checker and the designer all take a kind from here, so that they read a page the same way.
#include "base/Geometry.h"
#include "model/CIDManager.h"
#include "model/Kinds.h"
#include "model/ValueSyntax.h"

#include <string>
#include <utility>
#include <vector>

// Numbered sections run from 000 up to this number at the most.
inline constexpr int kLastSectionNumber = 999;
// A button's popup menu holds the items 00 to 29 (PopupItemKey).
inline constexpr int kPopupItemCount = 30;

// Where the menu takes a key of an object's section from.
enum class KeyReading {
    Record,    // read with the kind's key list into the object's record
    Alone,     // read by itself and appended to the record (a button's LINK)
    Companion, // read by the page plan for what a button carries (its list box, its popup
               // items); edited in that companion's own dialog
};

struct ObjectKey {
    const wchar_t* name; // "Item-%02d" stands for the numbered popup item keys
    ValueSyntax syntax;
    const wchar_t* defaultValue;    // what the reader takes when the key is missing; "" for none
    const wchar_t* names = nullptr; // a Name key's list, "A,B,|DEFAULT"
    KeyReading reading = KeyReading::Record;
};

using KeyValues = std::vector<std::pair<std::wstring, std::wstring>>;

struct ObjectKindRow {
    ObjectKind kind;
    const wchar_t* name;        // as the object base stores it in "OBJECT": "IMAGE"
    const wchar_t* prefix;      // numbered sections, "IMAGE-" for "IMAGE-000"; null for none
    const wchar_t* section;     // the one section of a kind without numbers; null for none
    const wchar_t* presenceKey; // a numbered section counts when this key has a value
    int missLimit;              // the scan ends after this many missing numbers, gaps add up
    CIDManager::Pool pool;
    Rect defaultRect; // where the page plan puts an object whose section gives no POSITION
    bool keptInPage;  // the plan moves the object into the page (a text viewer stays put)
    std::vector<ObjectKey> keys; // in the order the reader reads them
    std::wstring keyList;        // the Record keys as the key list the section is read with
    // A new object's keys in the order the demo pages write them ("POSITION" empty: the
    // designer gives it); empty when the designer makes no object of the kind.
    KeyValues newKeys;
    Rect newRect; // where the designer puts a new object: the top left, at a size that shows it

    // The key of that name (letter case counts), or null.
    const ObjectKey* Key(const std::wstring& key) const;
    // The names list of a Name key, or null.
    const wchar_t* NamesOf(const std::wstring& key) const;
};

// One row per kind, in the order of the enumeration: the page plan's loading order.
const std::vector<ObjectKindRow>& ObjectKinds();
const ObjectKindRow& KindRow(ObjectKind kind);

// "IMAGE-007" for number 7 of a numbered kind.
std::wstring SectionName(const ObjectKindRow& kind, int number);
// "Item-07": a button's popup item number 7.
std::wstring PopupItemKey(int number);
