#pragma once

#include "canvas/canvas.h"
#include "frame/surface_rect.h"
#include "raster/pixel_surface.h"

#include <cstdint>
#include <string_view>

// A canvas that draws at once onto a window's retained surface: what a
// form's recorded drawing is replayed onto. Its drawing follows one exact
// integer rule, so a drawing moved by whole pixels gives the same pixels
// moved, wherever it lies.
class TDrawTarget : public TCanvas {
public:
    // Returns the rectangle of the surface's pixels, from (0, 0).
    virtual TSurfaceRect Extent() const = 0;
    // Clears the area to the surface's background colour.
    virtual void FillBackground(const TSurfaceRect& area) = 0;
    // No pixel outside this changes when the text is written at (x, y)
    // with a brush of that style.
    virtual TSurfaceRect TextBounds(std::int32_t x, std::int32_t y, std::string_view text, TBrushStyle style) = 0;

    // Returns the surface's rows, making them if they were not made yet.
    virtual TPixelSurface Rows() = 0;
    // Drawing, filling and Extent go to these rows, a picture the frame
    // keeps, instead of the surface; with none, to the surface again.
    virtual void UseRows(const TPixelSurface* rows) = 0;
};
