#pragma once

#include "geometry/point.h"

#include <cstddef>
#include <cstdint>
#include <utility>

// An edge's ends in one order, whichever way it was drawn.
inline void OrderEnds(TPoint& a, TPoint& b)
{
    if (b.Y < a.Y || (b.Y == a.Y && b.X < a.X)) std::swap(a, b);
}

// An edge's place in a table of `slotCount` places, from its ordered ends.
inline std::size_t EdgeSlot(TPoint a, TPoint b, std::size_t slotCount)
{
    const auto bits = [](std::int32_t v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)); };
    std::uint64_t h = (bits(a.X) << 32 | bits(a.Y)) * 0x9E3779B97F4A7C15u;
    h ^= (bits(b.X) << 32 | bits(b.Y)) * 0xC2B2AE3D27D4EB4Fu;
    return static_cast<std::size_t>(h ^ (h >> 29)) % slotCount;
}

// The number of the polygon being drawn, for marks that hold within one
// polygon: a mark of another number is none. After four billion polygons
// it wraps round, and `clearMarks` makes every mark anew.
class TPolygonNumber {
public:
    std::uint32_t Now() const { return number_; }
    template <class TClear>
    void Next(TClear clearMarks)
    {
        if (++number_ == 0) {
            clearMarks();
            number_ = 1;
        }
    }

private:
    std::uint32_t number_ = 1;
};
