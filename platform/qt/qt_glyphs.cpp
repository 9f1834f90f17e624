#include "qt_glyphs.h"

#include "caption_text.h"
#include "qt_surface.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// Every colour a pixel can have, in no order, so that any blend's rounding
// shows somewhere.
QImage BlendProbeBackground()
{
    QImage image(512, 256, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           0xFF000000 | ((static_cast<std::uint32_t>(x) * 2654435761U) ^
                                         (static_cast<std::uint32_t>(y) * 40503U)));
    return image;
}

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
    blendsAsQtDoes_.reset();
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
        KeepInk(one, caption);
    }
    return caption;
}

void TQtGlyphs::KeepInk(const QGlyphRun& glyph, TCaptionPixels& caption)
{
    const QRect box = glyph.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    if (box.isEmpty()) return;
    QImage ink(box.size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        painter.setPen(QColor::fromRgba(colour_));
        painter.drawGlyphRun(QPointF(-box.left(), -box.top()), glyph);
    }
    // From the baseline's start to the cell's top-left corner.
    const int dx = box.left(), dy = box.top() + Metrics().Ascent;
    for (int y = 0; y < ink.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x)
            if (row[x] != 0) AddInk(caption, x + dx, y + dy, row[x]);
    }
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

// The probe is written over and over across the background, each row
// shifted, so that the glyphs' edges meet many of its colours.
bool TQtGlyphs::InkBlendsAsSystemDoes()
{
    if (!blendsAsQtDoes_) {
        // Glyphs that overlap their neighbours ("rf", "fj") as well as ones
        // that stand apart, in both scripts.
        const std::string_view probe = "rf fj fi f) Ag0 \xD0\x96\xD0\xB6 Wy";
        const TCaptionPixels ink = Rasterize(probe);
        double width = 0;
        const QGlyphRun run = GlyphRun(probe, width);
        QImage byQt = BlendProbeBackground();
        QImage byInk = byQt;
        QPainter painter(&byQt);
        painter.setPen(QColor::fromRgba(colour_));
        const int rowHeight = Metrics().Height;
        for (int row = 0; (row + 1) * rowHeight <= byQt.height(); ++row)
            for (int x = 1 + row * 7 % 31; x < byQt.width(); x += static_cast<int>(width) + 5) {
                const int y = row * rowHeight;
                painter.drawGlyphRun(QPointF(x, y + Metrics().Ascent), run);
                BlendInk(ink.Ink, x, y, PixelsOf(byInk));
            }
        painter.end();
        blendsAsQtDoes_ = byQt == byInk;
    }
    return *blendsAsQtDoes_;
}
