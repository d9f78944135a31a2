#pragma once
// What a page's sections turn into: the objects the menu makes, in the order it makes them, with
// their records, command ids, placed rectangles and the popup menu or list box a button carries.
// The menu builds its objects from it, the checker checks it, the prefetch takes its picture
// names from it and the previews draw it, so that all of them read a page the same way.
#include "base/Geometry.h"
#include "model/CIDManager.h"
#include "model/Kinds.h"
#include "model/ObjectKinds.h"

#include <string>
#include <vector>

class CProfile;

struct PlannedPopupItem {
    int number;         // 0 for the first item
    std::wstring value; // a record of its own: "TEXT" and the item's link
};

struct PlannedObject {
    ObjectKind kind = ObjectKind::Image;
    std::wstring section;
    // Read with the kind's key list; a button's has its "LINK" value appended.
    std::wstring record;
    int id = CIDManager::kNoId;
    Rect written;  // as the section gives it, or the kind's default when it gives none
    Rect position; // where the object lies on the page (the written one, kept inside the page)

    // Buttons only.
    std::wstring option; // after a popup menu or list box replaced it
    bool hasPopupMenu = false;
    std::vector<PlannedPopupItem> popupItems;
    int listBoxId = CIDManager::kNoId; // kNoId: no list box
    bool listBoxRefused = false;       // asked for one, but the page's list-box ids were taken
    std::wstring listBoxValue;         // "LISTBOX" with "%CURRENTDIR%" replaced
};

// A present section whose object is not made because its id pool is full.
struct RefusedObject {
    ObjectKind kind;
    std::wstring section;
};

struct PagePlan {
    std::vector<PlannedObject> objects; // in the order they are made, which is the list order
    std::vector<RefusedObject> refused;
};

// pageRect is the area objects are kept inside (an empty one places nothing); baseFolder replaces
// "%CURRENTDIR%" in list-box values when it is not empty.
PagePlan PlanPage(const CProfile& profile, const Rect& pageRect, const std::wstring& baseFolder);

// The sections of one numbered kind that the scan reaches and that have their presence key, in
// number order.
std::vector<std::wstring> ReachedSections(const CProfile& profile, const ObjectKindRow& kind);
