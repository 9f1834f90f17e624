#include "qt/qt_glyphs.h"

#include "qt/qt_surface.h"
#include "text/caption_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// The rows as an image Qt can paint on, without a copy.
QImage ImageOver(const TPixelSurface& rows)
{
    return {reinterpret_cast<uchar*>(rows.Pixels), rows.Width, rows.Height,
            static_cast<qsizetype>(rows.Stride * static_cast<std::ptrdiff_t>(sizeof(std::uint32_t))),
            QImage::Format_RGB32};
}

} // namespace

void TQtGlyphs::SetFont(const QFont& font, std::uint32_t colour)
{
    font_ = font;
    metrics_.reset();
    colour_ = colour;
    rawFont_ = QRawFont();
    FontChanged();
}

const TFontMetrics& TQtGlyphs::Metrics()
{
    if (!metrics_) {
        const QFontMetrics metrics(font_);
        metrics_ = TFontMetrics{metrics.height(), metrics.ascent()};
    }
    return *metrics_;
}

QGlyphRun TQtGlyphs::GlyphRun(std::string_view text, double& width)
{
    if (!rawFont_.isValid()) rawFont_ = QRawFont::fromFont(font_);
    const QString characters = QString::fromStdU16String(CaptionToText(text));
    const QList<quint32> glyphs = rawFont_.glyphIndexesForString(characters);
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

// Qt draws each glyph once onto a clear image, which then holds the colour
// premultiplied by each pixel's coverage: what Qt blends onto a surface.
// Qt blends a run glyph by glyph, so where two glyphs overlap each is kept
// apart, in the run's order, and blended in that order.
TCaptionPixels TQtGlyphs::Rasterize(std::string_view text)
{
    TCaptionPixels caption;
    const QGlyphRun run = GlyphRun(text, caption.Width);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        QGlyphRun one;
        one.setRawFont(rawFont_);
        one.setGlyphIndexes({glyphs[i]});
        one.setPositions({positions[i]});
        KeepGlyphInk(one, caption);
    }
    return caption;
}

void TQtGlyphs::KeepGlyphInk(const QGlyphRun& glyph, TCaptionPixels& caption)
{
    const QRect box = glyph.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    if (box.isEmpty()) return;
    // One image serves every glyph: grown when a glyph needs more, and
    // cleared where this one is drawn.
    if (glyphImage_.width() < box.width() || glyphImage_.height() < box.height())
        glyphImage_ = QImage(box.size().expandedTo(glyphImage_.size()), QImage::Format_ARGB32_Premultiplied);
    const QImage& ink = glyphImage_;
    {
        QPainter painter(&glyphImage_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRect(QPoint(0, 0), box.size()), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(QColor::fromRgba(colour_));
        painter.drawGlyphRun(QPointF(-box.left(), -box.top()), glyph);
    }
    // From the baseline's start to the cell's top-left corner; Qt's pixels
    // are the ink already.
    KeepInk(caption, box.left(), box.top() + Metrics().Ascent, box.width(), box.height(),
            [&ink](int x, int y) { return reinterpret_cast<const std::uint32_t*>(ink.constScanLine(y))[x]; });
}

void TQtGlyphs::WriteItself(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& /*kept*/,
                            std::string_view text)
{
    QImage image = ImageOver(rows);
    QPainter painter(&image);
    painter.setPen(QColor::fromRgba(colour_));
    double width = 0;
    painter.drawGlyphRun(QPointF(x, y + Metrics().Ascent), GlyphRun(text, width));
}
