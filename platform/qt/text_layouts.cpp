/*
 * Lays captions out glyph by glyph, turns each into a list of coloured pixels, and keeps the
 * results by text. Of hands back a kept layout or makes one through LayOut and Rasterize; the
 * metrics and the raw font are fetched on first use, and SetFont drops whatever depends on the old
 * font or colour. InkBlendsAsQtDoes draws a sample both ways to learn whether the kept pixels can
 * stand in for Qt's own drawing.
 */
#include "text_layouts.h"

#include "caption_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// More distinct texts than any map has captions: past it the layouts are
// made again, so that no sequence of texts can grow the store without end.
constexpr std::size_t MostLayoutsKept = 1024;

// Red runs from 0 to 255 across and green from 0 to 255 down, so that a blend that differs from
// Qt's only over certain surface colours can still show up in the comparison.
QImage BlendProbeBackground()
{
    QImage image(96, 32, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 95, y * 255 / 31, (x * 7 + y * 13) & 0xFF));
    return image;
}

} // namespace

void TTextLayouts::SetFont(const QFont& font, std::uint32_t colour)
{
    font_ = font;
    metrics_.reset();
    colour_ = colour;
    rawFont_ = QRawFont();
    layouts_.clear();
    blendsAsQtDoes_.reset();
}

const TLaidOutText& TTextLayouts::Of(std::string_view text)
{
    const auto found = layouts_.find(text);
    if (found != layouts_.end()) return found->second;
    // This ends the life of references handed out earlier. Below the limit they stay good, since
    // an unordered_map does not move its elements when it grows.
    if (layouts_.size() >= MostLayoutsKept) layouts_.clear();
    return layouts_.emplace(std::string(text), LayOut(text)).first->second;
}

const TFontMetrics& TTextLayouts::Metrics()
{
    if (!metrics_) {
        const QFontMetrics metrics(font_);
        metrics_ = TFontMetrics{metrics.height(), metrics.ascent(), metrics.maxWidth()};
    }
    return *metrics_;
}

TLaidOutText TTextLayouts::LayOut(std::string_view text)
{
    if (!rawFont_.isValid()) rawFont_ = QRawFont::fromFont(font_);
    const QString characters = QString::fromStdU16String(CaptionToText(text));
    const QList<quint32> glyphs = rawFont_.glyphIndexesForString(characters);
    const QList<QPointF> advances = rawFont_.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    TLaidOutText laidOut;
    for (const QPointF& advance : advances) {
        // Advances of 7 and 5 put the glyphs at 0 and 7 and leave a width of 12.
        positions.append(QPointF(laidOut.Width, 0));
        laidOut.Width += advance.x();
    }
    laidOut.Glyphs.setRawFont(rawFont_);
    laidOut.Glyphs.setGlyphIndexes(glyphs);
    laidOut.Glyphs.setPositions(positions);
    Rasterize(laidOut);
    return laidOut;
}

// Qt draws the glyphs once onto a clear image, which then holds the colour
// premultiplied by each pixel's coverage: what Qt blends onto a surface.
void TTextLayouts::Rasterize(TLaidOutText& laidOut)
{
    // Two spare pixels on each side hold antialiased edges that spill past the glyphs' bounds.
    const QRect box = laidOut.Glyphs.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    if (box.isEmpty()) return;
    QImage ink(box.size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        // The painter's scope ends before the pixels are read, so that its drawing is finished by
        // then.
        QPainter painter(&ink);
        painter.setPen(QColor::fromRgba(colour_));
        painter.drawGlyphRun(QPointF(-box.left(), -box.top()), laidOut.Glyphs);
    }
    // From the baseline's start to the cell's top-left corner.
    const int dx = box.left(), dy = box.top() + Metrics().Ascent;
    for (int y = 0; y < ink.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            if (row[x] == 0) continue;
            // With an ascent of 12 and a box top of -11, dy is 1: the first row lies one pixel
            // below the cell's top.
            laidOut.Ink.push_back({x + dx, y + dy, row[x]});
            laidOut.InkBox = Union(laidOut.InkBox, {x + dx, y + dy, x + dx + 1, y + dy + 1});
        }
    }
}

bool TTextLayouts::InkBlendsAsQtDoes()
{
    if (!blendsAsQtDoes_) {
        const TLaidOutText probe = LayOut("Ag0 \xD0\x96\xD0\xB6 Wy");
        QImage byQt = BlendProbeBackground();
        QImage byInk = byQt;
        {
            QPainter painter(&byQt);
            painter.setPen(QColor::fromRgba(colour_));
            // Qt is given the baseline and BlendInk the cell's corner, hence the ascent added here
            // only.
            painter.drawGlyphRun(QPointF(3, 3 + Metrics().Ascent), probe.Glyphs);
        }
        BlendInk(probe.Ink, 3, 3, PixelsOf(byInk));
        blendsAsQtDoes_ = byQt == byInk;
    }
    return *blendsAsQtDoes_;
}

TPixelSurface PixelsOf(QImage& image)
{
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
}
