#pragma once
// Arranging several objects against one of them (the key object, the first one selected, as
// dialog editors do): aligning edges or centres, giving them its width or height, spacing them
// evenly, and centring them together on the page.
#include "base/Geometry.h"

#include <cstddef>
#include <vector>

enum class Arrangement {
    kAlignLefts,
    kAlignCentres,
    kAlignRights,
    kAlignTops,
    kAlignMiddles,
    kAlignBottoms,
    kSameWidth,
    kSameHeight,
    kSameSize,
    kDistributeAcross,
    kDistributeDown,
    kCentreOnPage,
};

// How many objects an arrangement needs to do anything: two for aligning and sizing, three for
// spacing evenly, one for centring on the page.
size_t ObjectsNeeded(Arrangement arrangement);

// The rectangles arranged: key indexes the reference among rects. Spacing keeps the outermost
// objects where they are and gives equal gaps between neighbours in the order of their left (or
// top) edges; centring moves the group as a whole so that its bounds sit in the page's middle.
// Fewer rects than needed, or a key outside them, give the rects back unchanged.
std::vector<Rect> ArrangedRects(Arrangement arrangement, const std::vector<Rect>& rects, size_t key,
                                const Rect& page);
