#pragma once

#include "pixel/growing_surface.h"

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
class TQtSurface final : public TGrowingSurface {
public:
    explicit TQtSurface(QSize initialSize);

    const QImage& Image();
    QColor Background() const { return QColor::fromRgb(BackgroundPixel()); }
    // Copies the area of the surface, in device pixels, one to one onto the
    // painter's device, whose coordinates are device pixels times `scale`.
    void PaintOnto(QPainter& painter, const QRect& area, qreal scale) const;

protected:
    TPixelSurface MakeRows(int width, int height) override;
    void UseNewRows() override { image_ = std::move(next_); }

private:
    QImage image_, next_;
};

// The rows of a 32-bit image.
TPixelSurface PixelsOf(QImage& image);
