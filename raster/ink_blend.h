#pragma once

#include "pixel_surface.h"

#include <cstdint>
#include <span>

// One pixel of a caption's glyphs: where it lies from the top-left corner
// of the text cell, and the glyphs' colour premultiplied by their coverage
// there. Channels are blended alike, so the order of the three colour bytes
// does not matter; alpha is the top byte.
struct TInkPixel {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::uint32_t Premultiplied = 0;
};

// The premultiplied colour at that coverage, each byte rounded as the ink
// blend rounds it.
std::uint32_t PremultipliedInk(std::uint32_t opaqueColour, std::uint32_t coverage);

// Writes the ink with its cell's top-left corner at (x, y), cut to the rows:
// source over, the premultiplied ink plus the pixel times what it leaves,
// (x * a) / 255 rounded on each byte (the non-gamma glyph blend of Qt's
// raster engine).
void BlendInk(std::span<const TInkPixel> ink, std::int64_t x, std::int64_t y, const TPixelSurface& surface);
