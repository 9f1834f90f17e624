/*
 * Draws figures and captions as 32-bit pixels into one of two places: the host's retained surface,
 * or a picture lent through UseRows. Target makes that choice for each drawing call, and Extent
 * answers for the same choice. The brush is read and turned into a pixel when a figure is drawn,
 * so changing it affects only later figures.
 */
#include "pixel/pixel_canvas.h"

#include "pixel/glyph_source.h"
#include "pixel/pixel_host.h"
#include "raster/ellipse_fill.h"
#include "raster/fill_area.h"

TPixelCanvas::TPixelCanvas(TPixelHost& host, TGlyphSource& glyphs, const TPixelPalette& palette)
    : host_(host), glyphs_(glyphs), captions_(glyphs), palette_(palette), background_(palette.ButtonFace)
{
}

// Any style but bsSolid gives no fill at all, and TextOut then leaves what lies under the glyphs.
std::optional<std::uint32_t> TPixelCanvas::BrushFill() const
{
    if (Brush.Style() != bsSolid) return std::nullopt;
    return palette_.Pixel(Brush.Color());
}

// These are the host's rows even while a picture is in use; drawing goes through Target instead.
TPixelSurface TPixelCanvas::Rows()
{
    return host_.Rows();
}

void TPixelCanvas::UseRows(const TPixelSurface* rows)
{
    picture_.reset();
    if (rows != nullptr) picture_ = *rows;
}

TPixelSurface TPixelCanvas::Target()
{
    return picture_ ? *picture_ : host_.Rows();
}

void TPixelCanvas::Polygon(std::span<const TPoint> points)
{
    if (points.empty()) return;
    rasterizer_.Draw(Target(), points, BrushFill(), palette_.Pixel(clBlack));
}

void TPixelCanvas::ShiftedPolygon(std::span<const TMapPoint> points, std::int32_t ox, std::int32_t oy,
                                  std::vector<TPoint>& /*shifted*/)
{
    if (points.empty()) return;
    rasterizer_.Draw(Target(), points, ox, oy, BrushFill(), palette_.Pixel(clBlack));
}

void TPixelCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    FillEllipse(Target(), discs_, x1, y1, x2, y2, BrushFill(), palette_.Pixel(clBlack));
}

TSurfaceRect TPixelCanvas::Extent() const
{
    return picture_ ? TSurfaceRect{0, 0, picture_->Width, picture_->Height} : host_.Extent();
}

// A surface not made yet is all background.
void TPixelCanvas::FillBackground(const TSurfaceRect& area)
{
    // Target would make the host's surface just to paint what it already counts as; a picture is
    // filled regardless.
    if (!picture_ && !host_.Made()) return;
    FillArea(Target(), area.Left, area.Top, area.Right, area.Bottom, background_);
}

int TPixelCanvas::TextHeight(std::string_view /*text*/)
{
    return captions_.Height();
}

TSurfaceRect TPixelCanvas::TextBounds(std::int32_t x, std::int32_t y, std::string_view text, TBrushStyle style)
{
    return CaptionBounds(x, y, captions_.Of(text), captions_.Height(), style);
}

void TPixelCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    if (text.empty()) return;
    const TCaptionPixels& caption = captions_.Of(text);
    const int height = captions_.Height();
    // Tested before Target is called, so a caption wholly outside the extent does not make the
    // surface.
    if (Intersection(CaptionBounds(x, y, caption, height, Brush.Style()), Extent()).Empty()) return;
    const TPixelSurface rows = Target();
    // The cell is filled before the glyphs are written over it. The 64-bit sum keeps y + height
    // from overflowing.
    if (const auto fill = BrushFill()) FillArea(rows, x, y, x + CellWidth(caption), std::int64_t{y} + height, *fill);
    glyphs_.Write(rows, x, y, caption, text);
}
