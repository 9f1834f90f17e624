/*
 * Draws polygons, ellipses and text onto a QImage through one QPainter, made on first use and kept
 * until Release. Polygons go to the painter, cut down by ClipPolygon first when they reach past
 * the surface; ellipses become horizontal runs, written straight into the image's rows where the
 * pixel format allows; text is laid out as a glyph run. The painter's state outlasts each call, so
 * polygons and text set the pen they need before drawing. The image is held by reference and has
 * to outlive the canvas.
 */
#include "image_canvas.h"

#include "caption_text.h"
#include "ellipse_rows.h"
#include "polygon_clip.h"
#include "qt_colors.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Room around the surface for clipped outlines to run out of sight.
constexpr int ClipMargin = 2;

// Writes straight into the image's rows where its format allows: a disc is
// dozens of one-row runs, too short to pay for a painter call each.
class TRunWriter {
public:
    TRunWriter(QImage& image, QPainter& painter) : image_(image), painter_(painter)
    {
        // In both formats a pixel is one 32-bit QRgb, which is what Fill stores. QColor::rgba() is
        // not premultiplied, so the second format needs opaque colours.
        direct_ = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    }

    // Both ends are inclusive: columns 3 to 5 are three pixels, and left > right is an empty run,
    // which Ellipse may pass. Nothing is clipped here, so y, left and right must already lie on
    // the image.
    void Fill(std::int64_t y, std::int64_t left, std::int64_t right, const QColor& color)
    {
        if (left > right) return;
        if (!direct_) {
            painter_.fillRect(QRect(static_cast<int>(left), static_cast<int>(y), static_cast<int>(right - left + 1), 1),
                              color);
            return;
        }
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y)));
        std::fill(row + left, row + right + 1, color.rgba());
    }

private:
    QImage& image_;
    QPainter& painter_;
    bool direct_ = false;
};

} // namespace

TImageCanvas::TImageCanvas(QImage& image, const QFont& font, const QPalette& palette) : image_(image), palette_(palette)
{
    SetFont(font);
}

// LayOut makes the raw font again only when it finds it invalid, so without the reset text would
// keep the old font's glyphs.
void TImageCanvas::SetFont(const QFont& font)
{
    font_ = font;
    rawFont_ = QRawFont(); // laid hands on when first needed
}

TImageCanvas::~TImageCanvas()
{
    Release();
}

// Ends painting on the image; the next call to Painter starts again. Needed before another painter
// opens on the image, as Qt allows one at a time.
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

// Sets everything anew for each figure, since TextOut leaves its own pen on the shared painter.
// Width 0 makes the pen cosmetic, one device pixel wide.
void TImageCanvas::BeginFigure(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Resolve(clBlack), 0, Qt::SolidLine));
    if (Brush.Style() == bsSolid)
        painter.setBrush(Resolve(Brush.Color()));
    else
        painter.setBrush(Qt::NoBrush);
}

void TImageCanvas::Polygon(std::span<const TPoint> points)
{
    if (points.empty()) return;
    const QRect bounds = image_.rect().adjusted(-ClipMargin, -ClipMargin, ClipMargin, ClipMargin);
    points_.resize(points.size());
    std::int32_t left = points[0].X, right = points[0].X, top = points[0].Y, bottom = points[0].Y;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TPoint p = points[i];
        points_[i] = QPoint(p.X, p.Y);
        left = std::min(left, p.X);
        right = std::max(right, p.X);
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    // QRect's right() and bottom() are the last pixel, not one past it: an image 100 wide takes
    // corners from -2 to 101 unclipped.
    const bool inBounds =
        left >= bounds.left() && right <= bounds.right() && top >= bounds.top() && bottom <= bounds.bottom();
    QPainter& painter = Painter();
    BeginFigure(painter);
    if (inBounds) {
        painter.drawPolygon(points_.data(), static_cast<int>(points_.size()), Qt::OddEvenFill);
        return;
    }
    // Clipping adds edges along the bounds and the pen draws them too, but they lie two pixels off
    // the surface and do not show. A polygon wholly outside leaves nothing to draw.
    ClipPolygon(points, bounds, clipped_);
    if (!clipped_.empty()) painter.drawPolygon(clipped_.data(), static_cast<int>(clipped_.size()), Qt::OddEvenFill);
}

void TImageCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    const TEllipseRows ellipse(x1, y1, x2, y2);
    const std::int64_t top = std::max<std::int64_t>(ellipse.Top(), 0);
    const std::int64_t bottom = std::min<std::int64_t>(ellipse.Bottom(), image_.height());
    if (top >= bottom) return;
    const std::int64_t lastColumn = image_.width() - 1;
    const QColor fill = Resolve(Brush.Color());
    const QColor outline = Resolve(clBlack);
    TRunWriter runs(image_, Painter());
    for (std::int64_t y = top; y < bottom; ++y) {
        const TPixelRun row = ellipse.Row(y);
        if (row.Empty()) continue;
        const TPixelRun inner = ellipse.Interior(y);
        const std::int64_t left = std::max<std::int64_t>(row.Left, 0);
        const std::int64_t right = std::min(row.Right, lastColumn);
        if (inner.Empty()) {
            runs.Fill(y, left, right, outline);
            continue;
        }
        if (Brush.Style() == bsSolid)
            runs.Fill(y, std::max<std::int64_t>(inner.Left, 0), std::min(inner.Right, lastColumn), fill);
        // The outline is what the row has on either side of its interior: a row of 3 to 9 with
        // interior 5 to 7 gives 3 to 4 and 8 to 9. Where a side is cut off by the surface, its run
        // comes out empty and Fill drops it.
        runs.Fill(y, left, std::min(inner.Left - 1, right), outline);
        runs.Fill(y, std::max(inner.Right + 1, left), right, outline);
    }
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
        // Advances of 7, 5 and 6 put the glyphs at 0, 7 and 12 and leave width at 18.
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
    const QGlyphRun glyphs = LayOut(CaptionToText(text), width);
    QPainter& painter = Painter();
    // The background goes down before the glyphs, with its width rounded up: an advance of 10.2
    // fills 11 columns.
    if (Brush.Style() == bsSolid)
        painter.fillRect(QRect(x, y, static_cast<int>(std::ceil(width)), static_cast<int>(height)),
                         Resolve(Brush.Color()));
    painter.setPen(Resolve(clWindowText));
    // A glyph run is placed by its baseline, while y is the top of the cell, hence the ascent.
    painter.drawGlyphRun(QPointF(x, y + metrics.ascent()), glyphs);
}
