/*
 * Enlarges or reduces a small picture to icon sizes and, separately, writes it as SVG.
 * ScaledPixelArt copies pixels where the size allows it and otherwise goes through a picture of
 * twice the size, which HalvedByAveraging brings down.
 */
#include "qt/pixel_art.h"

#include <QColor>
#include <QString>

#include <cstddef>

namespace {

// Each pixel the mean of its 2 x 2 square, in premultiplied colour as
// blending needs, rounded to the nearest: in integers, so that every
// processor writes the same bytes (Qt's smooth scaling rounds as its
// vector code for the processor does, and x86 and ARM differ).
QImage HalvedByAveraging(const QImage& doubled)
{
    // The casts and shifts below rely on this layout: one QRgb per pixel, with 8 bits for each
    // channel.
    const QImage source = doubled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage halved(source.width() / 2, source.height() / 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < halved.height(); ++y) {
        const auto* top = reinterpret_cast<const QRgb*>(source.constScanLine(2 * y));
        const auto* bottom = reinterpret_cast<const QRgb*>(source.constScanLine(2 * y + 1));
        auto* out = reinterpret_cast<QRgb*>(halved.scanLine(y));
        for (int x = 0; x < halved.width(); ++x) {
            const std::ptrdiff_t left = std::ptrdiff_t{2} * x;
            const auto mean = [&](int shift) {
                const auto channel = [shift](QRgb pixel) { return (pixel >> shift) & 0xFFU; };
                // Two pixels at 255 and two at 0 sum to 510, and (510 + 2) / 4 is 128. Four at 255
                // give 1022 / 4 = 255, so a channel cannot spill into the next.
                const QRgb sum =
                    channel(top[left]) + channel(top[left + 1]) + channel(bottom[left]) + channel(bottom[left + 1]);
                return ((sum + 2) / 4) << shift;
            };
            out[x] = mean(24) | mean(16) | mean(8) | mean(0);
        }
    }
    return halved;
}

} // namespace

QImage ScaledPixelArt(const QImage& picture, int size)
{
    // For a picture 32 wide, 64 is a multiple and each pixel becomes a 2 x 2 square. 48 is not, so
    // the picture goes to 96 first, as 3 x 3 squares, and is then halved.
    if (size % picture.width() == 0) return picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return HalvedByAveraging(picture.scaled(2 * size, 2 * size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QByteArray PixelArtSvg(const QImage& picture)
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                 "viewBox=\"0 0 %1 %2\" shape-rendering=\"crispEdges\">\n")
                      .arg(picture.width())
                      .arg(picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        int x = 0;
        while (x < picture.width()) {
            const QRgb pixel = picture.pixel(x, y);
            // The run has at least one pixel, so x moves forward on each turn and the loop ends.
            int end = x + 1;
            while (end < picture.width() && picture.pixel(end, y) == pixel) ++end;
            // A fully transparent run gets no rectangle, but x still passes over it.
            if (qAlpha(pixel) != 0)
                svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"%4\"/>\n")
                           .arg(x)
                           .arg(y)
                           .arg(end - x)
                           .arg(QColor(pixel).name());
            x = end;
        }
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}
