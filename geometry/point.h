#pragma once

#include <cstdint>

// A position on a drawing surface, in pixels from its top-left corner.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A point of the map, in map units: one pixel on the screen is one map
// unit. The map point (X, Y) is drawn at (X - ox, Y - oy) for a view offset
// (ox, oy), in wrapping 32-bit arithmetic (wrapping.h).
struct TMapPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TMapPoint&, const TMapPoint&) = default;
};
