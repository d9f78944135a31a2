#pragma once
// What the designer inserts: where a new object goes and at what size, the caption and font it
// starts with (so that its size can be measured), and the keys a button with a popup menu or a
// list box starts with.
#include "base/Geometry.h"
#include "model/ObjectKinds.h"

#include <cstdint>
#include <optional>
#include <string>

struct PagePoint {
    int32_t x = 0;
    int32_t y = 0;
};

// A width x height rectangle with its top left at the point the designer clicked, or else
// centred on the view's centre; either way moved inside the page (its top left wins when the
// page is too small).
Rect NewObjectRect(const Rect& page, int32_t width, int32_t height,
                   const std::optional<PagePoint>& clicked, PagePoint viewCentre);

// The words a new object of the kind shows ("Button", "Text", "Group"); empty for the kinds
// that show none.
std::wstring NewObjectCaption(ObjectKind kind);
// The "FONT" value a new object of the kind is written with; empty when it has none.
std::wstring NewObjectFont(ObjectKind kind);

// A new list box button's list: as wide as the menu's default list box, below the button, or
// above it when the page ends first, kept inside the page.
Rect ListBoxBelow(const Rect& button, const Rect& page);
// The keys a new button with a popup menu (or with a list box at listBox) takes over a plain
// new button's: its link's function and the "OPTION" the menu makes the popup menu or list box
// by; a list box also its "LISTBOX" record, listing the page's folder.
KeyValues ItemsButtonKeys(bool popup, const Rect& listBox);
