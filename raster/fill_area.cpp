/*
 * Cuts a rectangle to the surface and fills what is left of it row by row.
 */
#include "raster/fill_area.h"

#include <algorithm>

void FillArea(const TPixelSurface& surface, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom, std::uint32_t colour)
{
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, surface.Width);
    bottom = std::min<std::int64_t>(bottom, surface.Height);
    // std::fill must not get a reversed range; reversed rows merely end the loop.
    if (left >= right) return;
    for (std::int64_t y = top; y < bottom; ++y) std::fill(surface.Row(y) + left, surface.Row(y) + right, colour);
}
