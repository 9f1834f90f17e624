#include "image_canvas.h"

#include "caption_text.h"
#include "ellipse_rows.h"
#include "polygon_clip.h"
#include "qt_colors.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// Room around the surface for clipped outlines to run out of sight.
constexpr int ClipMargin = 2;

void FillRun(QPainter& painter, std::int64_t y, std::int64_t left, std::int64_t right, const QColor& color)
{
    if (left > right) return;
    painter.fillRect(QRect(static_cast<int>(left), static_cast<int>(y), static_cast<int>(right - left + 1), 1), color);
}

} // namespace

TImageCanvas::TImageCanvas(QImage& image, const QFont& font, const QPalette& palette)
    : image_(image), font_(font), palette_(palette)
{
}

QColor TImageCanvas::Resolve(TColor color) const
{
    return ResolveColor(color, palette_);
}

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
    bool inBounds = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        points_[i] = QPoint(points[i].X, points[i].Y);
        inBounds = inBounds && bounds.contains(points_[i]);
    }
    QPainter painter(&image_);
    BeginFigure(painter);
    if (inBounds) {
        painter.drawPolygon(points_.data(), static_cast<int>(points_.size()), Qt::OddEvenFill);
        return;
    }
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
    QPainter painter(&image_);
    for (std::int64_t y = top; y < bottom; ++y) {
        const TPixelRun row = ellipse.Row(y);
        if (row.Empty()) continue;
        const TPixelRun inner = ellipse.Interior(y);
        const std::int64_t left = std::max<std::int64_t>(row.Left, 0);
        const std::int64_t right = std::min(row.Right, lastColumn);
        if (inner.Empty()) {
            FillRun(painter, y, left, right, outline);
            continue;
        }
        if (Brush.Style() == bsSolid)
            FillRun(painter, y, std::max<std::int64_t>(inner.Left, 0), std::min(inner.Right, lastColumn), fill);
        FillRun(painter, y, left, std::min(inner.Left - 1, right), outline);
        FillRun(painter, y, std::max(inner.Right + 1, left), right, outline);
    }
}

int TImageCanvas::TextHeight(std::string_view /*text*/)
{
    return QFontMetrics(font_).height();
}

void TImageCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    if (text.empty()) return;
    const QFontMetrics metrics(font_);
    const std::int64_t height = metrics.height();
    if (y >= image_.height() || std::int64_t{y} + height <= 0 || x >= image_.width()) return;
    const QString glyphs = CaptionToText(text);
    const int advance = metrics.horizontalAdvance(glyphs);
    // Italic and overhanging glyphs may reach a little past their advance.
    if (std::int64_t{x} + advance + height <= 0) return;
    QPainter painter(&image_);
    if (Brush.Style() == bsSolid)
        painter.fillRect(QRect(x, y, advance, static_cast<int>(height)), Resolve(Brush.Color()));
    painter.setFont(font_);
    painter.setPen(Resolve(clWindowText));
    painter.drawText(QPoint(x, y + metrics.ascent()), glyphs);
}
