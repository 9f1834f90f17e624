#pragma once

#include "frame/surface_rect.h"

#include <array>
#include <cstddef>
#include <span>

// The areas of a surface that changed since the screen last showed it, as a
// few rectangles. Areas far apart are kept apart; one that overlaps a kept
// one so much that their union is no larger than the two takes it in (a pan
// step's old and new bounds become one). Past a few they merge into one, so
// any number of changes between two paints keeps a bounded list.
class TDamageList {
public:
    void Add(const TSurfaceRect& area);
    bool Empty() const { return count_ == 0; }
    std::span<const TSurfaceRect> Areas() const { return std::span(areas_).first(count_); }
    void Clear() { count_ = 0; }

private:
    static constexpr std::size_t MostAreasApart = 8;
    std::array<TSurfaceRect, MostAreasApart> areas_{};
    std::size_t count_ = 0;
};
