/*
 * Holds the window's contents in an image that the canvas draws on directly. The methods here that
 * fill, replace or hand out the image release the canvas first.
 */
#include "retained_surface.h"

#include <QPainter>

// An empty size still gives one pixel, since a QImage without width or height is null.
TRetainedSurface::TRetainedSurface(QSize initialSize, const QFont& font, const QPalette& palette)
    : background_(palette.color(QPalette::Button)),
      image_(initialSize.expandedTo(QSize(1, 1)), QImage::Format_RGB32),
      canvas_(image_, font, palette)
{
    image_.fill(background_);
}

void TRetainedSurface::GrowToCover(QSize size)
{
    // Width and height grow separately: 800x600 asked to cover 700x900 becomes 800x900.
    const QSize grown = image_.size().expandedTo(size);
    if (grown == image_.size()) return;
    canvas_.Release();
    QImage larger(grown, QImage::Format_RGB32);
    larger.fill(background_);
    QPainter(&larger).drawImage(0, 0, image_);
    image_ = std::move(larger); // the canvas refers to image_, which stays the same object
}

void TRetainedSurface::Clear()
{
    canvas_.Release();
    image_.fill(background_);
}

void TRetainedSurface::Clear(const QRect& area)
{
    canvas_.Release();
    QPainter(&image_).fillRect(area, background_);
}

const QImage& TRetainedSurface::Image()
{
    canvas_.Release();
    return image_;
}
