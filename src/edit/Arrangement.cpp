#include "edit/Arrangement.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

Rect MovedTo(const Rect& r, int32_t left, int32_t top) {
    return {left, top, left + r.Width(), top + r.Height()};
}

// Equal gaps between neighbours along one axis; start/size read the axis of a rectangle.
template <typename Start, typename Size, typename Move>
void Distribute(std::vector<Rect>& rects, Start start, Size size, Move move) {
    std::vector<size_t> order(rects.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return start(rects[a]) < start(rects[b]); });
    const Rect& first = rects[order.front()];
    const Rect& last = rects[order.back()];
    int64_t sizes = 0;
    for (const Rect& r : rects)
        sizes += size(r);
    const int64_t span = int64_t{start(last)} + size(last) - start(first);
    const int64_t gaps = static_cast<int64_t>(rects.size() - 1);
    const int64_t free = span - sizes;
    // Whole pixels: the i-th gap ends at i / gaps of the free space, so the last one stays put.
    int64_t at = int64_t{start(first)} + size(first);
    for (size_t i = 1; i + 1 < order.size(); ++i) {
        Rect& r = rects[order[i]];
        r = move(r, static_cast<int32_t>(at + free * static_cast<int64_t>(i) / gaps));
        at += size(r);
    }
}

} // namespace

size_t ObjectsNeeded(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::kDistributeAcross:
    case Arrangement::kDistributeDown:
        return 3;
    case Arrangement::kCentreOnPage:
        return 1;
    default:
        return 2;
    }
}

std::vector<Rect> ArrangedRects(Arrangement arrangement, const std::vector<Rect>& rects, size_t key,
                                const Rect& page) {
    std::vector<Rect> out = rects;
    if (rects.size() < ObjectsNeeded(arrangement) || key >= rects.size())
        return out;
    const Rect k = rects[key];
    const int32_t centreX = k.left + k.Width() / 2;
    const int32_t middleY = k.top + k.Height() / 2;
    switch (arrangement) {
    case Arrangement::kAlignLefts:
        for (Rect& r : out)
            r = MovedTo(r, k.left, r.top);
        break;
    case Arrangement::kAlignCentres:
        for (Rect& r : out)
            r = MovedTo(r, centreX - r.Width() / 2, r.top);
        break;
    case Arrangement::kAlignRights:
        for (Rect& r : out)
            r = MovedTo(r, k.right - r.Width(), r.top);
        break;
    case Arrangement::kAlignTops:
        for (Rect& r : out)
            r = MovedTo(r, r.left, k.top);
        break;
    case Arrangement::kAlignMiddles:
        for (Rect& r : out)
            r = MovedTo(r, r.left, middleY - r.Height() / 2);
        break;
    case Arrangement::kAlignBottoms:
        for (Rect& r : out)
            r = MovedTo(r, r.left, k.bottom - r.Height());
        break;
    case Arrangement::kSameWidth:
        for (Rect& r : out)
            r.right = r.left + k.Width();
        break;
    case Arrangement::kSameHeight:
        for (Rect& r : out)
            r.bottom = r.top + k.Height();
        break;
    case Arrangement::kSameSize:
        for (Rect& r : out) {
            r.right = r.left + k.Width();
            r.bottom = r.top + k.Height();
        }
        break;
    case Arrangement::kDistributeAcross:
        Distribute(
            out, [](const Rect& r) { return r.left; }, [](const Rect& r) { return r.Width(); },
            [](const Rect& r, int32_t at) { return MovedTo(r, at, r.top); });
        break;
    case Arrangement::kDistributeDown:
        Distribute(
            out, [](const Rect& r) { return r.top; }, [](const Rect& r) { return r.Height(); },
            [](const Rect& r, int32_t at) { return MovedTo(r, r.left, at); });
        break;
    case Arrangement::kCentreOnPage: {
        Rect bounds = out.front();
        for (const Rect& r : out) {
            bounds.left = std::min(bounds.left, r.left);
            bounds.top = std::min(bounds.top, r.top);
            bounds.right = std::max(bounds.right, r.right);
            bounds.bottom = std::max(bounds.bottom, r.bottom);
        }
        const int32_t dx = page.left + (page.Width() - bounds.Width()) / 2 - bounds.left;
        const int32_t dy = page.top + (page.Height() - bounds.Height()) / 2 - bounds.top;
        for (Rect& r : out)
            r = MovedTo(r, r.left + dx, r.top + dy);
        break;
    }
    }
    return out;
}
