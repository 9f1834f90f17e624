#pragma once

#include "frame/surface_rect.h"

#include <cstdint>

// Whether the pixel (x, y) lies in the rectangle: what the tests ask of
// the areas a present reports.
inline bool Contains(const TSurfaceRect& area, std::int64_t x, std::int64_t y)
{
    return x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
}
