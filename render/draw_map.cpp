#include "render/draw_map.h"

#include "geometry/wrapping.h"

#include <algorithm>
#include <vector>

namespace {

void DrawMarker(TCanvas& canvas, std::int32_t x, std::int32_t y, std::int32_t r)
{
    canvas.Brush.SetColor(clRed);
    canvas.Ellipse(WrappingSub(WrappingSub(x, r), 1), WrappingSub(WrappingSub(y, r), 1), WrappingAdd(x, r),
                   WrappingAdd(y, r));
}

void DrawCaption(TCanvas& canvas, std::int32_t x, std::int32_t y, std::int32_t h, const TShortText& caption)
{
    // Colour before style: a colour set on a clear brush would make it solid
    // again and put the caption on a white box.
    canvas.Brush.SetColor(clWhite);
    canvas.Brush.SetStyle(bsClear);
    canvas.TextOut(WrappingAdd(x, h), WrappingSub(y, h), caption.View());
}

void DrawRegion(TCanvas& canvas, const TRegion& region, std::int32_t ox, std::int32_t oy, std::vector<TPoint>& shifted)
{
    canvas.Brush.SetColor(clWhite);
    canvas.Brush.SetStyle(bsSolid);
    canvas.ShiftedPolygon(region.Points, ox, oy, shifted);

    const std::int32_t h = canvas.TextHeight("0");
    const std::int32_t x = WrappingSub(region.X, ox);
    const std::int32_t y = WrappingSub(region.Y, oy);
    DrawMarker(canvas, x, y, h / 2);
    DrawCaption(canvas, x, y, h, region.Caption);
}

} // namespace

void DrawMap(TCanvas& canvas, const TRegionTable& regions, std::int32_t ox, std::int32_t oy)
{
    const std::size_t count = std::min(RegionCount, regions.size());
    // The shifted copy of a region's points, for a canvas that draws only
    // point lists; one serves every region of the call.
    std::vector<TPoint> shifted;
    for (std::size_t i = 0; i < count; ++i) DrawRegion(canvas, regions[i], ox, oy, shifted);
}
