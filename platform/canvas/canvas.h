#pragma once

#include "canvas/brush.h"
#include "geometry/point.h"
#include "geometry/wrapping.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The drawing surface the map is drawn on. Figures are filled with Brush and
// outlined with the pen, which is always black, one pixel, solid. Text is
// written in the surface's font and font colour. Positions outside the
// surface are clipped; no operation fails because of its coordinates.
class TCanvas {
public:
    virtual ~TCanvas() = default;

    TBrush Brush;

    // Draws the polygon closed from the last point to the first, filled by
    // the even-odd rule; an empty list draws nothing.
    virtual void Polygon(std::span<const TPoint> points) = 0;
    // Draws the polygon through the map points, each less (ox, oy) in wrapping
    // 32-bit arithmetic. A canvas may keep the points themselves rather
    // than a copy, so they must stay as they are, where they are, for as
    // long as the canvas lives. By default the shifted points are written
    // into `shifted`, one list the caller keeps for all its polygons, and
    // drawn with Polygon.
    virtual void ShiftedPolygon(std::span<const TMapPoint> points, std::int32_t ox, std::int32_t oy,
                                std::vector<TPoint>& shifted)
    {
        shifted.resize(points.size());
        for (std::size_t j = 0; j < points.size(); ++j)
            shifted[j] = {WrappingSub(points[j].X, ox), WrappingSub(points[j].Y, oy)};
        Polygon(shifted);
    }
    // The ellipse inscribed in the box; it covers the columns x1 .. x2 - 1
    // and the rows y1 .. y2 - 1, outline included.
    virtual void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    // Returns the font's cell height in pixels.
    virtual int TextHeight(std::string_view text) = 0;
    // The text's cell has its top-left corner at (x, y). A solid brush fills
    // the cell first; a clear one leaves everything but the glyphs alone.
    // The text is bytes as read from a region file.
    virtual void TextOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;
};
