/*
 * Turns a small pixel picture into larger or smaller square images, or into an SVG, while keeping
 * its hard edges. Both functions only read the picture and return a new result.
 */
#include "pixel_art.h"

#include <QColor>
#include <QString>

QImage ScaledPixelArt(const QImage& picture, int size)
{
    // The picture must not be null, as its width is the divisor.
    if (size % picture.width() == 0) return picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // For 48 px from 32, each pixel first becomes a 3 x 3 square at 96 px, and halving then blends
    // only where squares meet.
    const QImage doubled = picture.scaled(2 * size, 2 * size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return doubled.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
            int end = x + 1;
            while (end < picture.width() && picture.pixel(end, y) == pixel) ++end;
            // Fully transparent runs leave a gap; other runs are drawn opaque, since the colour
            // name carries no alpha.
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
