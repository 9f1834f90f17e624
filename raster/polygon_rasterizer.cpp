#include "polygon_rasterizer.h"

#include "edge_walk.h"

#include <algorithm>

namespace {

constexpr std::int64_t WordPixels = 64;

// Calls edge(a, b) for each edge, the closing one included, passing over
// repeated vertices, which make no edge: a polygon whose points are all one
// has none, and draws nothing.
template <class TEdge>
void ForEachEdge(std::span<const TPoint> points, TEdge edge)
{
    std::size_t from = 0;
    for (std::size_t to = 1; to < points.size(); ++to) {
        if (points[to] == points[from]) continue;
        edge(points[from], points[to]);
        from = to;
    }
    if (points[from] != points[0]) edge(points[from], points[0]);
}

void DrawLine(const TPixelSurface& surface, TPoint a, TPoint b, std::uint32_t color)
{
    TLinePixels line;
    if (!line.Start(a, b, surface.Width, surface.Height)) return;
    for (; !line.Done(); line.Advance()) surface.Row(line.Y())[line.X()] = color;
}

// Whether v is the right (bottom) end of the edge between `other` and v,
// the end that edge leaves out.
bool IsFarEnd(TPoint other, TPoint v)
{
    const std::int64_t dx = std::int64_t{v.X} - other.X, dy = std::int64_t{v.Y} - other.Y;
    return (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy) ? dx > 0 : dy > 0;
}

void Plot(const TPixelSurface& surface, TPoint p, std::uint32_t color)
{
    if (p.X >= 0 && p.X < surface.Width && p.Y >= 0 && p.Y < surface.Height) surface.Row(p.Y)[p.X] = color;
}

// Every edge's share, and the vertices that are the far end of both their
// edges, so that no corner of the outline is missing.
void DrawOutline(const TPixelSurface& surface, std::span<const TPoint> points, std::uint32_t color)
{
    bool first = true;
    TPoint firstEnd{}, previousStart{};
    ForEachEdge(points, [&](TPoint a, TPoint b) {
        DrawLine(surface, a, b, color);
        if (first)
            firstEnd = b;
        else if (IsFarEnd(previousStart, a) && IsFarEnd(b, a))
            Plot(surface, a, color);
        first = false;
        previousStart = a;
    });
    // The first vertex joins the closing edge to the first.
    if (!first && IsFarEnd(previousStart, points[0]) && IsFarEnd(firstEnd, points[0])) Plot(surface, points[0], color);
}

} // namespace

void TPolygonRasterizer::Draw(const TPixelSurface& surface, std::span<const TPoint> points,
                              std::optional<std::uint32_t> fill, std::uint32_t outline)
{
    if (points.empty() || surface.Width <= 0 || surface.Height <= 0) return;
    TTouched touched{};
    if (fill && MarkCrossings(surface, points, touched)) Fill(surface, touched, *fill);
    DrawOutline(surface, points, outline);
}

bool TPolygonRasterizer::MarkCrossings(const TPixelSurface& surface, std::span<const TPoint> points,
                                       TTouched& touched)
{
    const auto width = static_cast<std::int64_t>(surface.Width);
    rowWords_ = static_cast<std::size_t>((width + WordPixels - 1) / WordPixels);
    const std::size_t planeWords = rowWords_ * static_cast<std::size_t>(surface.Height);
    if (crossings_.size() != planeWords) crossings_.assign(planeWords, 0);

    touched = {surface.Height, -1, static_cast<std::int64_t>(rowWords_), 0};
    std::uint64_t* plane = crossings_.data();
    const auto rowWords = static_cast<std::int64_t>(rowWords_);
    ForEachEdge(points, [&](TPoint a, TPoint b) {
        if (std::min(a.X, b.X) >= width) return; // flips only pixels right of the surface
        TEdgeRows rows;
        if (!rows.Start(a, b, surface.Height)) return;
        touched.Top = std::min(touched.Top, rows.Row());
        touched.Bottom = std::max(touched.Bottom, rows.EndRow() - 1);
        std::int64_t firstColumn = width, lastColumn = -1;
        for (; rows.Row() < rows.EndRow(); rows.Advance()) {
            const std::int64_t column = std::max<std::int64_t>(rows.Column(), 0);
            if (column >= width) continue; // flips nothing on the surface
            firstColumn = std::min(firstColumn, column);
            lastColumn = std::max(lastColumn, column);
            plane[rows.Row() * rowWords + column / WordPixels] ^= std::uint64_t{1} << (column % WordPixels);
        }
        if (firstColumn <= lastColumn) {
            touched.FirstWord = std::min(touched.FirstWord, firstColumn / WordPixels);
            touched.EndWord = std::max(touched.EndWord, lastColumn / WordPixels + 1);
        }
    });
    return touched.Top <= touched.Bottom && touched.FirstWord < touched.EndWord;
}

void TPolygonRasterizer::Fill(const TPixelSurface& surface, const TTouched& touched, std::uint32_t color)
{
    const auto rowWords = static_cast<std::int64_t>(rowWords_);
    const std::int64_t firstWord = touched.FirstWord;
    const auto words = static_cast<std::size_t>(touched.EndWord - firstWord);
    const auto pixels = static_cast<std::size_t>(surface.Width - firstWord * WordPixels);
    for (std::int64_t y = touched.Top; y <= touched.Bottom; ++y)
        rowFill_(crossings_.data() + y * rowWords + firstWord, words, surface.Row(y) + firstWord * WordPixels,
                 pixels, color);
}
