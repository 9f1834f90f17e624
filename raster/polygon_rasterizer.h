#pragma once

#include "canvas.h"
#include "pixel_surface.h"
#include "row_fill.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Draws polygons into 32-bit pixel rows: the even-odd fill, then the
// one-pixel outline. One exact integer rule for every coordinate:
// - pixel (x, y) is inside when its centre (x + 1/2, y + 1/2) is, by the
//   even-odd rule, so a square from (0, 0) to (10, 10) fills 0 .. 9;
// - the outline runs through the pixels whose top-left corners are the
//   vertices (see TLinePixels), so that square's outline covers 0 .. 10.
// The work is bounded by the vertices and the pixels on the surface.
class TPolygonRasterizer {
public:
    explicit TPolygonRasterizer(TVectorPath path = BestVectorPath()) : rowFill_(RowFillFor(path)) {}

    // Closed from the last point to the first; no fill without a colour.
    void Draw(const TPixelSurface& surface, std::span<const TPoint> points, std::optional<std::uint32_t> fill,
              std::uint32_t outline);

private:
    struct TTouched {
        std::int64_t Top, Bottom;       // rows with crossings, inclusive
        std::int64_t FirstWord, EndWord; // crossing words, end exclusive
    };

    bool MarkCrossings(const TPixelSurface& surface, std::span<const TPoint> points, TTouched& touched);
    void Fill(const TPixelSurface& surface, const TTouched& touched, std::uint32_t color);

    TRowFill rowFill_;
    std::vector<std::uint64_t> crossings_; // one bit per pixel, kept all zero between polygons
    std::size_t rowWords_ = 0;
};
