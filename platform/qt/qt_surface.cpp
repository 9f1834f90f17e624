#include "qt/qt_surface.h"

#include <QPainter>

TQtSurface::TQtSurface(QSize initialSize) : TGrowingSurface(0xFFF0F0F0)
{
    GrowToCover(initialSize.width(), initialSize.height());
}

const QImage& TQtSurface::Image()
{
    Rows();
    return image_;
}

TPixelSurface TQtSurface::MakeRows(int width, int height)
{
    // The new image waits in next_, so image_ keeps the old picture until UseNewRows moves this
    // one over it.
    next_ = QImage(width, height, QImage::Format_RGB32);
    return PixelsOf(next_);
}

void TQtSurface::PaintOnto(QPainter& painter, const QRect& area, qreal scale) const
{
    painter.save();
    // Undoes the screen's scaling: at scale 1.5, an area 300 device pixels wide covers 200 of the
    // painter's units.
    painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
    if (!Made())
        painter.fillRect(area, Background());
    else
        painter.drawImage(area.topLeft(), image_, area);
    painter.restore();
}

TPixelSurface PixelsOf(QImage& image)
{
    // bits() first detaches a shared image, so writes reach this one alone. The stride is counted
    // in pixels, not bytes.
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
}
