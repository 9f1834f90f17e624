/*
 * Copies the part both surfaces share, then fills the strip to its right and the full-width band
 * below it with the background.
 */
#include "surface_growth.h"

#include "ellipse_fill.h"

#include <algorithm>

void CopyIntoGrown(const TPixelSurface& from, const TPixelSurface& to, std::uint32_t background)
{
    const int width = std::min(from.Width, to.Width), height = std::min(from.Height, to.Height);
    for (int y = 0; y < height; ++y) std::copy(from.Row(y), from.Row(y) + width, to.Row(y));
    FillArea(to, width, 0, to.Width, height, background);
    FillArea(to, 0, height, to.Width, to.Height, background);
}
