#include "retained_surface.h"

#include <QPainter>

TRetainedSurface::TRetainedSurface(QSize initialSize, const QFont& font, const QPalette& palette)
    : background_(palette.color(QPalette::Button)),
      size_(initialSize.expandedTo(QSize(1, 1))),
      canvas_(image_, font, palette)
{
}

void TRetainedSurface::Materialize()
{
    if (!image_.isNull()) return;
    image_ = QImage(size_, QImage::Format_RGB32); // the canvas refers to image_, which stays the same object
    image_.fill(background_);
}

const QImage& TRetainedSurface::Image()
{
    Materialize();
    canvas_.Release();
    return image_;
}

TImageCanvas& TRetainedSurface::Canvas()
{
    Materialize();
    return canvas_;
}

void TRetainedSurface::PaintOnto(QPainter& painter, const QRect& area, qreal scale)
{
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
    if (image_.isNull()) {
        painter.fillRect(area, background_);
    } else {
        canvas_.Release();
        painter.drawImage(area.topLeft(), image_, area);
    }
    painter.restore();
}

void TRetainedSurface::GrowToCover(QSize size)
{
    size_ = size_.expandedTo(size);
    if (image_.isNull() || size_ == image_.size()) return;
    canvas_.Release();
    QImage larger(size_, QImage::Format_RGB32);
    larger.fill(background_);
    QPainter(&larger).drawImage(0, 0, image_);
    image_ = std::move(larger);
}

void TRetainedSurface::Clear()
{
    if (image_.isNull()) return;
    canvas_.Release();
    image_.fill(background_);
}

void TRetainedSurface::Clear(const QRect& area)
{
    if (image_.isNull()) return;
    canvas_.Release();
    QPainter(&image_).fillRect(area, background_);
}
