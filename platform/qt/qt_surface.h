#pragma once

#include "pixel_host.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>

class QPainter;

// What the window shows in its client area, kept as an image so that the
// map survives the window being covered, minimised or resized. The image
// counts in the screen's device pixels and is copied one to one, never
// stretched. It is the size of the screen, grown (keeping its pixels) when
// the client area outgrows it, never shrunk; it is made when it is first
// drawn on, since until then it would be all background.
class TQtSurface final : public TPixelHost {
public:
    explicit TQtSurface(QSize initialSize);

    TSurfaceRect Extent() const override { return {0, 0, size_.width(), size_.height()}; }
    TPixelSurface Rows() override;
    bool Made() const override { return !image_.isNull(); }

    const QImage& Image();
    void SetBackground(std::uint32_t pixel) { background_ = pixel; }
    QColor Background() const { return QColor::fromRgb(background_); }
    void GrowToCover(QSize size);
    // Copies the area of the surface, in device pixels, one to one onto the
    // painter's device, whose coordinates are device pixels times `scale`.
    void PaintOnto(QPainter& painter, const QRect& area, qreal scale) const;

private:
    QSize size_;
    QImage image_;
    std::uint32_t background_ = 0xFFF0F0F0;
};

// The rows of a 32-bit image.
TPixelSurface PixelsOf(QImage& image);
