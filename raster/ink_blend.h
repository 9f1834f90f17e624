#pragma once

#include "raster/pixel_surface.h"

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
// source over, the premultiplied ink plus the pixel times what the ink
// leaves of it, on linear byte values (no gamma). A byte x times a byte a
// is (t + t / 256 + 128) / 256 with t = x * a, in integer division: x * a
// / 255, rounded.
void BlendInk(std::span<const TInkPixel> ink, std::int64_t x, std::int64_t y, const TPixelSurface& surface);
