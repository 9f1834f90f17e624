/*
 * Solves the ellipse equation for one row at a time, then finds a row's interior by comparing it
 * with the rows above and below.
 */
#include "raster/ellipse_rows.h"

#include <algorithm>
#include <cmath>

TEllipseRows::TEllipseRows(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    : x1_(x1), y1_(y1), x2_(x2), y2_(y2)
{
}

TPixelRun TEllipseRows::Row(std::int64_t y) const
{
    // Also keeps both radii above zero for the divisions, and lets Interior ask for rows just
    // outside the box.
    if (y < y1_ || y >= y2_ || x2_ <= x1_) return {};
    // Pixel centres sit at whole numbers: the box's outer pixels lie half a
    // pixel inside its edges.
    const double centreX = (static_cast<double>(x1_) + static_cast<double>(x2_ - 1)) / 2;
    const double centreY = (static_cast<double>(y1_) + static_cast<double>(y2_ - 1)) / 2;
    const double radiusX = static_cast<double>(x2_ - x1_) / 2;
    const double radiusY = static_cast<double>(y2_ - y1_) / 2;
    const double dy = (static_cast<double>(y) - centreY) / radiusY;
    const double halfWidth = radiusX * std::sqrt(std::max(0.0, 1 - dy * dy));
    TPixelRun run{static_cast<std::int64_t>(std::ceil(centreX - halfWidth)),
                  static_cast<std::int64_t>(std::floor(centreX + halfWidth))};
    // Keeps rounding in the doubles from reaching past the box.
    run.Left = std::max(run.Left, x1_);
    run.Right = std::min(run.Right, x2_ - 1);
    return run;
}

TPixelRun TEllipseRows::Interior(std::int64_t y) const
{
    const TPixelRun row = Row(y);
    const TPixelRun above = Row(y - 1);
    const TPixelRun below = Row(y + 1);
    if (row.Empty() || above.Empty() || below.Empty()) return {};
    // A pixel is inside when its four neighbours are covered. In a 5 x 5 box at the origin, row 0
    // covers 1 to 3 and rows 1 and 2 cover 0 to 4, so row 1's interior is 1 to 3.
    return {std::max({row.Left + 1, above.Left, below.Left}), std::min({row.Right - 1, above.Right, below.Right})};
}
