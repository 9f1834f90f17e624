#pragma once

#include "frame/surface_rect.h"

#include <cstdint>
#include <limits>

// A move of a drawing by whole pixels, in 64 bits, so that a move between
// any two 32-bit positions has room.
struct TMove {
    std::int64_t Dx = 0;
    std::int64_t Dy = 0;
    friend bool operator==(const TMove&, const TMove&) = default;
    TMove operator-(const TMove& other) const { return {Dx - other.Dx, Dy - other.Dy}; }
};

inline TSurfaceRect Moved(const TSurfaceRect& r, const TMove& move)
{
    return {r.Left + move.Dx, r.Top + move.Dy, r.Right + move.Dx, r.Bottom + move.Dy};
}

// Whether every coordinate of the box, inclusive, stays a 32-bit one when
// moved: then moving 32-bit values and comparing them wrapped is exact.
inline bool StaysIn32Bits(const TSurfaceRect& coordinates, const TMove& move)
{
    constexpr std::int64_t Low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t High = std::numeric_limits<std::int32_t>::max();
    const TSurfaceRect r{coordinates.Left + move.Dx, coordinates.Top + move.Dy, coordinates.Right + move.Dx,
                         coordinates.Bottom + move.Dy};
    return r.Left >= Low && r.Top >= Low && r.Right <= High && r.Bottom <= High;
}
