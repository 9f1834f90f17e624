/*
 * Keeps changed areas in a fixed array, so that taking one in costs a short pass and never
 * allocates.
 */
#include "frame/damage_list.h"

namespace {

// Of a rectangle on a surface, so no product overflows.
std::int64_t AreaOf(const TSurfaceRect& area)
{
    return area.Empty() ? 0 : (area.Right - area.Left) * (area.Bottom - area.Top);
}

} // namespace

void TDamageList::Add(const TSurfaceRect& area)
{
    if (area.Empty()) return;
    for (TSurfaceRect& kept : std::span(areas_).first(count_)) {
        const TSurfaceRect merged = Union(kept, area);
        // Kept 0..10 by 0..10 and new 5..15 by 0..10 join, 150 against 200; two such squares
        // touching at a corner would need 400 and stay apart.
        if (AreaOf(merged) <= AreaOf(kept) + AreaOf(area)) {
            kept = merged;
            return;
        }
    }
    if (count_ < MostAreasApart) {
        areas_[count_++] = area;
        return;
    }
    TSurfaceRect merged = area;
    for (const TSurfaceRect& kept : Areas()) merged = Union(merged, kept);
    areas_[0] = merged;
    count_ = 1;
}
