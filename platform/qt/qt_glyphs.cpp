#include "qt_glyphs.h"

#include "caption_text.h"
#include "qt_surface.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

QImage BlendProbeBackground()
{
    QImage image(96, 32, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 95, y * 255 / 31, (x * 7 + y * 13) & 0xFF));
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

// Qt draws the glyphs once onto a clear image, which then holds the colour
// premultiplied by each pixel's coverage: what Qt blends onto a surface.
TCaptionPixels TQtGlyphs::Rasterize(std::string_view text)
{
    TCaptionPixels caption;
    const QGlyphRun run = GlyphRun(text, caption.Width);
    const QRect box = run.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    if (box.isEmpty()) return caption;
    QImage ink(box.size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        painter.setPen(QColor::fromRgba(colour_));
        painter.drawGlyphRun(QPointF(-box.left(), -box.top()), run);
    }
    // From the baseline's start to the cell's top-left corner.
    const int dx = box.left(), dy = box.top() + Metrics().Ascent;
    for (int y = 0; y < ink.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            if (row[x] == 0) continue;
            AddInk(caption, x + dx, y + dy, row[x]);
        }
    }
    return caption;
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

bool TQtGlyphs::InkBlendsAsSystemDoes()
{
    if (!blendsAsQtDoes_) {
        const std::string_view probe = "Ag0 \xD0\x96\xD0\xB6 Wy";
        const TCaptionPixels ink = Rasterize(probe);
        QImage byQt = BlendProbeBackground();
        QImage byInk = byQt;
        {
            QPainter painter(&byQt);
            painter.setPen(QColor::fromRgba(colour_));
            double width = 0;
            painter.drawGlyphRun(QPointF(3, 3 + Metrics().Ascent), GlyphRun(probe, width));
        }
        BlendInk(ink.Ink, 3, 3, PixelsOf(byInk));
        blendsAsQtDoes_ = byQt == byInk;
    }
    return *blendsAsQtDoes_;
}
