#include "retained_surface.h"

#include <QPainter>

TRetainedSurface::TRetainedSurface(QSize initialSize, const QFont& font, const QPalette& palette)
    : size_(initialSize.expandedTo(QSize(1, 1))), canvas_(image_, font, palette), frame_(canvas_)
{
}

void TRetainedSurface::Materialize()
{
    if (!image_.isNull()) return;
    image_ = QImage(size_, QImage::Format_RGB32); // the canvas refers to image_, which stays the same object
    image_.fill(Background());
}

const QImage& TRetainedSurface::Image()
{
    Materialize();
    Present();
    return image_;
}

TCanvas& TRetainedSurface::Canvas()
{
    Materialize(); // the recording is cut to the image's size
    return frame_.Canvas();
}

TRetainedFrame::TDamage TRetainedSurface::Present()
{
    if (!frame_.Pending()) return {};
    Materialize();
    const TRetainedFrame::TDamage damage = frame_.Present();
    canvas_.Release();
    return damage;
}

// What was drawn before stays in the font it was drawn in.
void TRetainedSurface::SetFont(const QFont& font)
{
    Present();
    canvas_.SetFont(font);
}

void TRetainedSurface::PaintOnto(QPainter& painter, const QRect& area, qreal scale)
{
    Present();
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
    if (image_.isNull())
        painter.fillRect(area, Background());
    else
        painter.drawImage(area.topLeft(), image_, area);
    painter.restore();
}

// Clearing from now on gives the new colour; the next clear covers the
// whole image, which still shows the old one.
void TRetainedSurface::SetBackground(const QColor& color)
{
    Present();
    canvas_.SetBackground(color);
    if (!image_.isNull()) frame_.HoldWhole();
}

// What was drawn before the image grew is cut to its former size.
void TRetainedSurface::GrowToCover(QSize size)
{
    size_ = size_.expandedTo(size);
    if (image_.isNull() || size_ == image_.size()) return;
    Present();
    QImage larger(size_, QImage::Format_RGB32);
    larger.fill(Background());
    QPainter(&larger).drawImage(0, 0, image_);
    image_ = std::move(larger);
}

// An image not yet made is all background.
void TRetainedSurface::Clear()
{
    if (!image_.isNull()) frame_.Clear();
}

void TRetainedSurface::Clear(const QRect& area)
{
    if (image_.isNull()) return;
    frame_.ClearArea(
        {area.left(), area.top(), std::int64_t{area.left()} + area.width(), std::int64_t{area.top()} + area.height()});
}
