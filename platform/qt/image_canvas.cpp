/*
 * Draws polygons, ellipses, backgrounds and captions onto a borrowed QImage. Figures are written
 * straight into its rows; captions are blended there or painted by Qt. Both ways go through
 * Painter(), which opens the painter on first use and keeps it until Release. System colours come
 * from the palette given at construction.
 */
#include "image_canvas.h"

#include "caption_bounds.h"
#include "ellipse_fill.h"
#include "qt_colors.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

TImageCanvas::TImageCanvas(QImage& image, const QFont& font, const QPalette& palette)
    : image_(image), palette_(palette), background_(palette.color(QPalette::Button))
{
    // image_ is a reference, so the conversion changes the caller's own image.
    if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32_Premultiplied)
        image_.convertTo(QImage::Format_ARGB32_Premultiplied);
    SetFont(font);
}

void TImageCanvas::SetFont(const QFont& font)
{
    layouts_.SetFont(font, Resolve(clWindowText).rgba());
}

TImageCanvas::~TImageCanvas()
{
    Release();
}

void TImageCanvas::Release()
{
    painter_.reset();
}

QPainter& TImageCanvas::Painter()
{
    if (!painter_) {
        // Detach now, so that writing straight into rows later cannot
        // move the pixels away from under the painter.
        image_.bits();
        painter_ = std::make_unique<QPainter>(&image_);
    }
    return *painter_;
}

QColor TImageCanvas::Resolve(TColor color) const
{
    return ResolveColor(color, palette_);
}

TPixelSurface TImageCanvas::Pixels()
{
    Painter(); // the rows are written while the message's painter holds the image
    return PixelsOf(image_);
}

void TImageCanvas::Polygon(std::span<const TPoint> points)
{
    if (points.empty()) return;
    // With a brush that is not solid this stays empty, and the rasterizer gets only the outline
    // colour.
    std::optional<std::uint32_t> fill;
    if (Brush.Style() == bsSolid) fill = Resolve(Brush.Color()).rgba();
    rasterizer_.Draw(Pixels(), points, fill, Resolve(clBlack).rgba());
}

void TImageCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    std::optional<std::uint32_t> inside;
    if (Brush.Style() == bsSolid) inside = Resolve(Brush.Color()).rgba();
    FillEllipse(Pixels(), discs_, x1, y1, x2, y2, inside, Resolve(clBlack).rgba());
}

void TImageCanvas::FillBackground(const TSurfaceRect& area)
{
    FillArea(Pixels(), area.Left, area.Top, area.Right, area.Bottom, background_.rgba());
}

TSurfaceRect TImageCanvas::TextBounds(std::int32_t x, std::int32_t y, std::string_view text, TBrushStyle style)
{
    const TLaidOutText& laidOut = layouts_.Of(text);
    return CaptionBounds(x, y, laidOut, Metrics().Height, style);
}

int TImageCanvas::TextHeight(std::string_view /*text*/)
{
    return Metrics().Height;
}

void TImageCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    if (text.empty()) return;
    const std::int64_t height = Metrics().Height;
    // Captions wholly below, above or to the right of the image are dropped before the cost of a
    // layout. The sum is taken in 64 bits, so a y near the int32 limit cannot overflow.
    if (y >= image_.height() || std::int64_t{y} + height <= 0 || x >= image_.width()) return;
    // A bound on the width that needs no layout: no glyph, italic overhang
    // included, is wider than the font's widest plus its height.
    const std::int64_t widest = (std::int64_t{Metrics().MaxWidth} + height) * static_cast<std::int64_t>(text.size());
    // With a widest glyph of 20 and a height of 16, five bytes span at most 180 pixels: x = -180
    // is skipped, x = -179 goes on.
    if (std::int64_t{x} + widest <= 0) return;
    const TLaidOutText& laidOut = layouts_.Of(text);
    QPainter& painter = Painter();
    // The cell is filled before the ink goes on, its width rounded up so that a fractional last
    // column is covered.
    if (Brush.Style() == bsSolid)
        painter.fillRect(QRect(x, y, static_cast<int>(std::ceil(laidOut.Width)), static_cast<int>(height)),
                         Resolve(Brush.Color()));
    if (layouts_.InkBlendsAsQtDoes()) {
        BlendInk(laidOut.Ink, x, y, Pixels());
        return;
    }
    painter.setPen(Resolve(clWindowText));
    // Qt places a glyph run by its baseline, while y is the top of the cell, so the ascent is
    // added.
    painter.drawGlyphRun(QPointF(x, y + Metrics().Ascent), laidOut.Glyphs);
}
