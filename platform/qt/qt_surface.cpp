#include "qt_surface.h"

#include "surface_growth.h"

#include <QPainter>

TQtSurface::TQtSurface(QSize initialSize) : size_(initialSize.expandedTo(QSize(1, 1))) {}

const QImage& TQtSurface::Image()
{
    if (image_.isNull()) {
        image_ = QImage(size_, QImage::Format_RGB32);
        image_.fill(Background());
    }
    return image_;
}

TPixelSurface TQtSurface::Rows()
{
    Image();
    return PixelsOf(image_);
}

void TQtSurface::GrowToCover(QSize size)
{
    size_ = size_.expandedTo(size);
    if (image_.isNull() || size_ == image_.size()) return;
    QImage larger(size_, QImage::Format_RGB32);
    CopyIntoGrown(PixelsOf(image_), PixelsOf(larger), background_);
    image_ = std::move(larger);
}

void TQtSurface::PaintOnto(QPainter& painter, const QRect& area, qreal scale) const
{
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
    if (image_.isNull())
        painter.fillRect(area, Background());
    else
        painter.drawImage(area.topLeft(), image_, area);
    painter.restore();
}

TPixelSurface PixelsOf(QImage& image)
{
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
}
