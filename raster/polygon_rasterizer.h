#pragma once

#include "geometry/point.h"
#include "raster/edge_twins.h"
#include "raster/outlined_edges.h"
#include "raster/pixel_surface.h"
#include "raster/row_fill.h"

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
// A polygon whose points are all one draws nothing. The work is bounded by
// the vertices and the pixels on the surface.
//
// One pass over the edges marks two bit planes of the surface's size, the
// row crossings and the outline; a second pass over the polygon's box
// turns them into pixels, a 64-pixel word at a time. A long edge drawn
// again flips no crossing and is outlined once (edge_twins.h,
// outlined_edges.h).
class TPolygonRasterizer {
public:
    explicit TPolygonRasterizer(TVectorPath path = BestVectorPath()) : rowFill_(RowFillFor(path)) {}

    // Closed from the last point to the first; no fill without a colour.
    void Draw(const TPixelSurface& surface, std::span<const TPoint> points, std::optional<std::uint32_t> fill,
              std::uint32_t outline);
    // The same for the map points, each less (ox, oy) in wrapping 32-bit
    // arithmetic, shifted as the edges are set up: no shifted copy is made.
    void Draw(const TPixelSurface& surface, std::span<const TMapPoint> points, std::int32_t ox, std::int32_t oy,
              std::optional<std::uint32_t> fill, std::uint32_t outline);

private:
    template <class TVertex>
    void DrawShifted(const TPixelSurface& surface, std::span<const TVertex> points, TPoint offset,
                     std::optional<std::uint32_t> fill, std::uint32_t outline);
    void Prepare(const TPixelSurface& surface);
    bool OnSurface(TPoint p) const { return p.X >= 0 && p.X < width_ && p.Y >= 0 && p.Y < height_; }
    template <class TVertex>
    void MarkEdges(std::span<const TVertex> points, TPoint offset, bool filled, TPoint& low, TPoint& high);
    void MarkCrossings(TPoint a, TPoint b);
    void MarkFarCrossings(TPoint a, TPoint b);
    void HoldCrossings(TPoint a, TPoint b);
    void FlipAnyCrossings(TPoint a, TPoint b);
    void FlipCrossings(TPoint a, TPoint b);
    void FlipFarCrossings(TPoint a, TPoint b);
    bool OutlinedBefore(TPoint a, TPoint b);
    void MarkOutline(TPoint a, TPoint b);
    void MarkFarOutline(TPoint a, TPoint b);
    // Pixel (x, y)'s bit in a plane, counted from the plane's first bit.
    std::uint64_t BitPosition(std::int64_t x, std::int64_t y) const
    {
        return static_cast<std::uint64_t>(y * rowWords_ * 64 + x);
    }
    void MarkOutlinePixel(std::int64_t x, std::int64_t y)
    {
        outline_[static_cast<std::size_t>(y * rowWords_ + (x >> 6))] |= std::uint64_t{1} << (x & 63);
    }
    void FlipCrossing(std::int64_t x, std::int64_t y)
    {
        crossings_[static_cast<std::size_t>(y * rowWords_ + (x >> 6))] ^= std::uint64_t{1} << (x & 63);
    }
    void WriteRows(const TPixelSurface& surface, std::uint32_t fill, std::uint32_t outline);

    TRowFill rowFill_;
    TEdgeTwins twins_;
    TOutlinedEdges outlined_;
    // One bit per pixel, rows of whole words; all zero between polygons.
    std::vector<std::uint64_t> crossings_, outline_;
    std::int64_t width_ = 0, height_ = 0, rowWords_ = 0;
    // The rows and words the polygon being drawn may mark; end exclusive.
    std::int64_t top_ = 0, bottom_ = 0, firstWord_ = 0, endWord_ = 0;
};
