/*
 * Makes the pixel rows on first use and carries their content over when the surface grows; growing
 * before that only records the size, and neither side ever shrinks.
 */
#include "pixel/growing_surface.h"

#include "raster/fill_area.h"

#include <algorithm>

TPixelSurface TGrowingSurface::Rows()
{
    if (!made_) {
        rows_ = MakeRows(width_, height_);
        FillArea(rows_, 0, 0, width_, height_, background_);
        UseNewRows();
        made_ = true;
    }
    Flush();
    return rows_;
}

// What the surface showed stays where it was, and the rest shows the
// background.
void TGrowingSurface::GrowToCover(std::int64_t width, std::int64_t height)
{
    const int grownWidth = static_cast<int>(std::max<std::int64_t>(width_, width));
    const int grownHeight = static_cast<int>(std::max<std::int64_t>(height_, height));
    if (grownWidth == width_ && grownHeight == height_) return;
    if (made_) {
        Flush();
        const TPixelSurface larger = MakeRows(grownWidth, grownHeight);
        for (int y = 0; y < height_; ++y) std::copy(rows_.Row(y), rows_.Row(y) + width_, larger.Row(y));
        // First the strip right of the old area, then the full width below it: together, all that
        // the copy left unwritten.
        FillArea(larger, width_, 0, grownWidth, height_, background_);
        FillArea(larger, 0, height_, grownWidth, grownHeight, background_);
        // The copy reads the old rows, so the switch to the new ones comes after it.
        UseNewRows();
        rows_ = larger;
    }
    width_ = grownWidth;
    height_ = grownHeight;
}
