#pragma once

#include "canvas.h"
#include "surface_rect.h"

#include <cmath>
#include <cstdint>

// Where a caption written at (x, y) can change pixels: its glyphs' ink,
// kept from the cell's top-left corner, and with a solid brush the cell of
// its advance width and the font's height.
inline TSurfaceRect CaptionBounds(std::int32_t x, std::int32_t y, const TSurfaceRect& ink, double width, int cellHeight,
                                  TBrushStyle style)
{
    const TSurfaceRect glyphs{x + ink.Left, y + ink.Top, x + ink.Right, y + ink.Bottom};
    if (style != bsSolid) return glyphs;
    return Union(glyphs, {x, y, x + static_cast<std::int64_t>(std::ceil(width)), std::int64_t{y} + cellHeight});
}
