/*
 * Paints an ellipse by writing its clipped runs straight into the surface's rows. One writer
 * serves both sources of runs, the kept discs and the direct computation, so the two paths colour
 * pixels alike.
 */
#include "raster/ellipse_fill.h"

#include "raster/ellipse_rows.h"

#include <algorithm>

void FillEllipse(const TPixelSurface& surface, TDiscRuns& discs, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                 std::int32_t y2, std::optional<std::uint32_t> inside, std::uint32_t outline)
{
    const TEllipseRows ellipse(x1, y1, x2, y2);
    if (ellipse.Top() >= surface.Height || ellipse.Bottom() <= 0) return;
    const auto write = [&](std::int64_t y, std::int64_t left, std::int64_t right, TEllipseRows::TPart part) {
        // Without an inside colour the pixels already there show through.
        if (part == TEllipseRows::TPart::Inside && !inside) return;
        // The run's right end is inclusive, hence the + 1.
        std::fill(surface.Row(y) + left, surface.Row(y) + right + 1,
                  part == TEllipseRows::TPart::Inside ? *inside : outline);
    };
    if (TDiscRuns::Kept(x1, y1, x2, y2))
        discs.ForEachVisibleRun(x1, y1, surface.Width, surface.Height, std::int64_t{x2} - x1, write);
    else
        ellipse.ForEachVisibleRun(surface.Width, surface.Height, write);
}
