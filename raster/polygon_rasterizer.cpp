#include "raster/polygon_rasterizer.h"

#include "geometry/wrapping.h"
#include "raster/edge_walk.h"
#include "raster/wide_int.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::int64_t WordPixels = 64;
// An edge of this many rows (for its crossings) or pixels (for its outline)
// or more is looked up among the polygon's edges before it (edge_twins.h,
// outlined_edges.h): cheaper than its pixels where it was drawn already.
constexpr std::int64_t LongEdge = 64;

bool SpansRows(TPoint a, TPoint b, std::int64_t rows)
{
    const std::int64_t dy = std::int64_t{b.Y} - a.Y;
    return (dy < 0 ? -dy : dy) >= rows;
}

template <class TVertex>
TPoint Shifted(const TVertex& p, TPoint offset)
{
    return {WrappingSub(p.X, offset.X), WrappingSub(p.Y, offset.Y)};
}

// Calls edge(a, b) for each edge, the closing one included, its ends
// shifted by the offset, passing over repeated vertices, which make no
// edge. Shifting keeps vertices apart that were apart: the wrap is one to
// one.
template <class TVertex, class TEdge>
void ForEachEdge(std::span<const TVertex> points, TPoint offset, TEdge edge)
{
    std::size_t from = 0;
    for (std::size_t to = 1; to < points.size(); ++to) {
        if (points[to] == points[from]) continue;
        edge(Shifted(points[from], offset), Shifted(points[to], offset));
        from = to;
    }
    if (points[from] != points[0]) edge(Shifted(points[from], offset), Shifted(points[0], offset));
}

} // namespace

void TPolygonRasterizer::Draw(const TPixelSurface& surface, std::span<const TPoint> points,
                              std::optional<std::uint32_t> fill, std::uint32_t outline)
{
    DrawShifted(surface, points, {0, 0}, fill, outline);
}

void TPolygonRasterizer::Draw(const TPixelSurface& surface, std::span<const TMapPoint> points, std::int32_t ox,
                              std::int32_t oy, std::optional<std::uint32_t> fill, std::uint32_t outline)
{
    DrawShifted(surface, points, {ox, oy}, fill, outline);
}

template <class TVertex>
void TPolygonRasterizer::DrawShifted(const TPixelSurface& surface, std::span<const TVertex> points, TPoint offset,
                                     std::optional<std::uint32_t> fill, std::uint32_t outline)
{
    if (points.empty() || surface.Width <= 0 || surface.Height <= 0) return;
    Prepare(surface);
    TPoint low = Shifted(points[0], offset), high = low;
    MarkEdges(points, offset, fill.has_value(), low, high);
    // Every crossing and outline pixel lies within the polygon's bounds.
    top_ = std::max<std::int64_t>(low.Y, 0);
    bottom_ = std::min<std::int64_t>(high.Y, height_ - 1) + 1;
    firstWord_ = std::max<std::int64_t>(low.X, 0) / WordPixels;
    endWord_ = std::min<std::int64_t>(high.X, width_ - 1) / WordPixels + 1;
    if (top_ < bottom_ && firstWord_ < endWord_) WriteRows(surface, fill.value_or(0), outline);
}

// One pass over the vertices: the edges' marks, and the polygon's bounds.
template <class TVertex>
void TPolygonRasterizer::MarkEdges(std::span<const TVertex> points, TPoint offset, bool filled, TPoint& low,
                                   TPoint& high)
{
    // Kept in locals, which no call in the loop can reach, so they stay in registers.
    TPoint lowest = low, highest = high;
    ForEachEdge(points, offset, [&](TPoint a, TPoint b) {
        lowest = {std::min(lowest.X, b.X), std::min(lowest.Y, b.Y)};
        highest = {std::max(highest.X, b.X), std::max(highest.Y, b.Y)};
        if (OnSurface(a) && OnSurface(b)) {
            if (filled) MarkCrossings(a, b);
            MarkOutline(a, b);
        } else {
            if (filled) MarkFarCrossings(a, b);
            MarkFarOutline(a, b);
        }
    });
    low = lowest;
    high = highest;
    if (filled) twins_.Release([this](TPoint c, TPoint d) { FlipAnyCrossings(c, d); });
    outlined_.NextPolygon();
}

// A long edge: drawn already in this polygon, or to be drawn once.
void TPolygonRasterizer::HoldCrossings(TPoint a, TPoint b)
{
    twins_.Hold(a, b, [this](TPoint c, TPoint d) { FlipAnyCrossings(c, d); });
}

void TPolygonRasterizer::FlipAnyCrossings(TPoint a, TPoint b)
{
    if (OnSurface(a) && OnSurface(b))
        FlipCrossings(a, b);
    else
        FlipFarCrossings(a, b);
}

// A call of its own, so that the table's look-up stays out of the outline's
// walk, which is inlined into the edges' loop.
__attribute__((noinline)) bool TPolygonRasterizer::OutlinedBefore(TPoint a, TPoint b)
{
    return outlined_.Seen(a, b);
}

void TPolygonRasterizer::Prepare(const TPixelSurface& surface)
{
    width_ = surface.Width;
    height_ = surface.Height;
    rowWords_ = (width_ + WordPixels - 1) / WordPixels;
    const auto planeWords = static_cast<std::size_t>(rowWords_ * height_);
    if (crossings_.size() != planeWords) {
        crossings_.assign(planeWords, 0);
        outline_.assign(planeWords, 0);
    }
}

// An edge on the surface takes the short way; it gives exactly what
// TEdgeRows gives, without clipping and with one division. It walks the
// plane's bit position and has no branch but its loop's end: the edges of a
// detailed outline are a few pixels long each, in no pattern a branch
// predictor could learn. Inlined into the pass over the vertices, so that
// one edge's work overlaps the next's.
__attribute__((always_inline)) inline void TPolygonRasterizer::MarkCrossings(TPoint a, TPoint b)
{
    if (SpansRows(a, b, LongEdge)) [[unlikely]]
        HoldCrossings(a, b);
    else
        FlipCrossings(a, b);
}

__attribute__((always_inline)) inline void TPolygonRasterizer::FlipCrossings(TPoint a, TPoint b)
{
    if (a.Y == b.Y) return;
    const TPoint top = a.Y < b.Y ? a : b, bottom = a.Y < b.Y ? b : a;
    const std::int64_t dx = std::int64_t{bottom.X} - top.X, dy = std::int64_t{bottom.Y} - top.Y;
    const std::int64_t denominator = 2 * dy;
    // Row y0 + j crosses at floor(N / 2dy), N = (2 x0 + 1) dy + dx (2j + 1).
    const std::int64_t perRow = FloorDiv(dx, dy), stepRemainder = 2 * (dx - perRow * dy);
    const std::int64_t firstOffset = (perRow + 1) >> 1;
    std::int64_t remainder = dy + dx - firstOffset * denominator;
    std::uint64_t position = BitPosition(top.X + firstOffset, top.Y);
    const std::uint64_t step = static_cast<std::uint64_t>(rowWords_ * WordPixels + perRow);
    std::uint64_t* plane = crossings_.data();
    for (std::int64_t j = 0; j < dy; ++j) {
        plane[position >> 6] ^= std::uint64_t{1} << (position & 63);
        remainder += stepRemainder;
        const bool carry = remainder >= denominator;
        remainder -= carry ? denominator : 0;
        position += step + (carry ? 1 : 0);
    }
}

void TPolygonRasterizer::MarkFarCrossings(TPoint a, TPoint b)
{
    if (SpansRows(a, b, LongEdge))
        HoldCrossings(a, b);
    else
        FlipFarCrossings(a, b);
}

void TPolygonRasterizer::FlipFarCrossings(TPoint a, TPoint b)
{
    if (std::min(a.X, b.X) >= width_) return; // flips only pixels right of the surface
    TEdgeRows rows;
    if (!rows.Start(a, b, static_cast<int>(height_))) return;
    for (; rows.Row() < rows.EndRow(); rows.Advance()) {
        const std::int64_t column = std::max<std::int64_t>(rows.Column(), 0);
        if (column < width_) FlipCrossing(column, rows.Row()); // one further right flips nothing here
    }
}

// As MarkCrossings: the short way gives exactly what TLinePixels gives.
// The edge is not a single point.
__attribute__((always_inline)) inline void TPolygonRasterizer::MarkOutline(TPoint a, TPoint b)
{
    const std::int64_t dx = std::int64_t{b.X} - a.X, dy = std::int64_t{b.Y} - a.Y;
    const bool alongX = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t majorDelta = alongX ? dx : dy, minorDelta = alongX ? dy : dx;
    // Walked from the left (top) end.
    const bool backwards = majorDelta < 0;
    const TPoint start = backwards ? b : a;
    const std::int64_t n = backwards ? -majorDelta : majorDelta;
    if (n >= LongEdge && OutlinedBefore(a, b)) [[unlikely]]
        return;
    const std::int64_t across = backwards ? -minorDelta : minorDelta;
    const std::int64_t twiceAcross = 2 * (across < 0 ? -across : across), denominator = 2 * n;
    std::int64_t remainder = across > 0 ? across - 1 : (across < 0 ? 2 * n - 2 : 0);
    const auto rowBits = static_cast<std::uint64_t>(rowWords_ * WordPixels);
    const std::uint64_t majorStep = alongX ? 1 : rowBits;
    const std::uint64_t minorStep = (alongX ? rowBits : 1) * (across < 0 ? ~std::uint64_t{0} : 1); // wraps as -1
    std::uint64_t position = BitPosition(start.X, start.Y);
    std::uint64_t* plane = outline_.data();
    for (std::int64_t t = 0; t <= n; ++t) {
        plane[position >> 6] |= std::uint64_t{1} << (position & 63);
        remainder += twiceAcross;
        const bool carry = remainder >= denominator;
        remainder -= carry ? denominator : 0;
        position += majorStep + (carry ? minorStep : 0);
    }
}

void TPolygonRasterizer::MarkFarOutline(TPoint a, TPoint b)
{
    const std::int64_t dx = std::int64_t{b.X} - a.X;
    if ((SpansRows(a, b, LongEdge) || (dx < 0 ? -dx : dx) >= LongEdge) && OutlinedBefore(a, b)) return;
    TLinePixels line;
    if (!line.Start(a, b, static_cast<int>(width_), static_cast<int>(height_))) return;
    for (; !line.Done(); line.Advance()) MarkOutlinePixel(line.X(), line.Y());
}

void TPolygonRasterizer::WriteRows(const TPixelSurface& surface, std::uint32_t fill, std::uint32_t outline)
{
    const auto words = static_cast<std::size_t>(endWord_ - firstWord_);
    const auto pixels = static_cast<std::size_t>(width_ - firstWord_ * WordPixels);
    for (std::int64_t y = top_; y < bottom_; ++y) {
        const auto offset = static_cast<std::size_t>(y * rowWords_ + firstWord_);
        rowFill_({crossings_.data() + offset, outline_.data() + offset, words},
                 surface.Row(y) + firstWord_ * WordPixels, pixels, fill, outline);
    }
}
