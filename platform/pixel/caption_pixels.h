#pragma once

#include "canvas/canvas.h"
#include "frame/surface_rect.h"
#include "raster/ink_blend.h"

#include <cmath>
#include <cstdint>
#include <vector>

// A caption as a window system writes it, kept from frame to frame: its
// advance width, and the pixels of its glyphs from the cell's top-left
// corner, in the order the system blends them.
struct TCaptionPixels {
    double Width = 0;
    std::vector<TInkPixel> Ink;
    TSurfaceRect InkBox;
};

// One pixel of ink more, at (x, y) from the cell's top-left corner.
inline void AddInk(TCaptionPixels& caption, std::int32_t x, std::int32_t y, std::uint32_t premultiplied)
{
    caption.Ink.push_back({x, y, premultiplied});
    caption.InkBox = Union(caption.InkBox, {x, y, std::int64_t{x} + 1, std::int64_t{y} + 1});
}

// The columns a solid brush fills behind the caption.
inline std::int64_t CellWidth(const TCaptionPixels& caption)
{
    return static_cast<std::int64_t>(std::ceil(caption.Width));
}

// Where a caption written at (x, y) can change pixels: its glyphs' ink,
// kept from the cell's top-left corner, and with a solid brush the cell of
// its advance width and the font's height.
inline TSurfaceRect CaptionBounds(std::int32_t x, std::int32_t y, const TCaptionPixels& caption, int cellHeight,
                                  TBrushStyle style)
{
    const TSurfaceRect& ink = caption.InkBox;
    const TSurfaceRect glyphs{x + ink.Left, y + ink.Top, x + ink.Right, y + ink.Bottom};
    if (style != bsSolid) return glyphs;
    return Union(glyphs, {x, y, x + CellWidth(caption), std::int64_t{y} + cellHeight});
}
