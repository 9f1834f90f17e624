#include "image_canvas.h"

#include "caption_text.h"
#include "ellipse_rows.h"
#include "qt_colors.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

TImageCanvas::TImageCanvas(QImage& image, const QFont& font, const QPalette& palette) : image_(image), palette_(palette)
{
    if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32_Premultiplied)
        image_.convertTo(QImage::Format_ARGB32_Premultiplied);
    SetFont(font);
}

void TImageCanvas::SetFont(const QFont& font)
{
    font_ = font;
    rawFont_ = QRawFont(); // laid hands on when first needed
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
    return {reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(), image_.height(),
            image_.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
}

void TImageCanvas::Polygon(std::span<const TPoint> points)
{
    if (points.empty()) return;
    std::optional<std::uint32_t> fill;
    if (Brush.Style() == bsSolid) fill = Resolve(Brush.Color()).rgba();
    rasterizer_.Draw(Pixels(), points, fill, Resolve(clBlack).rgba());
}

void TImageCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    const TEllipseRows ellipse(x1, y1, x2, y2);
    if (ellipse.Top() >= image_.height() || ellipse.Bottom() <= 0) return;
    const TPixelSurface surface = Pixels();
    const bool solid = Brush.Style() == bsSolid;
    const std::uint32_t fill = Resolve(Brush.Color()).rgba();
    const std::uint32_t outline = Resolve(clBlack).rgba();
    ellipse.ForEachVisibleRun(surface.Width, surface.Height,
                              [&](std::int64_t y, std::int64_t left, std::int64_t right, TEllipseRows::TPart part) {
                                  if (part == TEllipseRows::TPart::Inside && !solid) return;
                                  std::fill(surface.Row(y) + left, surface.Row(y) + right + 1,
                                            part == TEllipseRows::TPart::Inside ? fill : outline);
                              });
}

int TImageCanvas::TextHeight(std::string_view /*text*/)
{
    return QFontMetrics(font_).height();
}

// Glyphs side by side at their advances, with no shaping or kerning: the
// way the region files' home platform writes text, and a good deal faster.
QGlyphRun TImageCanvas::LayOut(const QString& text, qreal& width)
{
    if (!rawFont_.isValid()) rawFont_ = QRawFont::fromFont(font_);
    const QList<quint32> glyphs = rawFont_.glyphIndexesForString(text);
    const QList<QPointF> advances = rawFont_.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    width = 0;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(width, 0));
        width += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

void TImageCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    if (text.empty()) return;
    const QFontMetrics metrics(font_);
    const std::int64_t height = metrics.height();
    if (y >= image_.height() || std::int64_t{y} + height <= 0 || x >= image_.width()) return;
    // A bound on the width that needs no layout: no glyph, italic overhang
    // included, is wider than the font's widest plus its height.
    const std::int64_t widest = (std::int64_t{metrics.maxWidth()} + height) * static_cast<std::int64_t>(text.size());
    if (std::int64_t{x} + widest <= 0) return;
    qreal width = 0;
    const QGlyphRun glyphs = LayOut(QString::fromStdU16String(CaptionToText(text)), width);
    QPainter& painter = Painter();
    if (Brush.Style() == bsSolid)
        painter.fillRect(QRect(x, y, static_cast<int>(std::ceil(width)), static_cast<int>(height)),
                         Resolve(Brush.Color()));
    painter.setPen(Resolve(clWindowText));
    painter.drawGlyphRun(QPointF(x, y + metrics.ascent()), glyphs);
}
