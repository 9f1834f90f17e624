#pragma once

#include "image_canvas.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

// What the window shows in its client area, kept as an image so that the
// map survives the window being covered, minimised or resized: drawing goes
// onto the image at once, and painting the window only copies it. The image
// counts in the screen's device pixels and is copied one to one, never
// stretched. It is the size of the screen, grown (keeping its pixels) when
// the client area outgrows it, never shrunk; it is made when it is first
// drawn on, since until then it would be all background.
class TRetainedSurface {
public:
    TRetainedSurface(QSize initialSize, const QFont& font, const QPalette& palette);

    // The image as drawn so far; ends the canvas's drawing for now.
    const QImage& Image();
    TImageCanvas& Canvas();
    void SetFont(const QFont& font) { canvas_.SetFont(font); }
    void EndDrawing() { canvas_.Release(); }
    // Copies the area of the surface, in device pixels, one to one onto the
    // painter's device, whose coordinates are device pixels times `scale`.
    void PaintOnto(QPainter& painter, const QRect& area, qreal scale);

    void SetBackground(const QColor& color) { background_ = color; }
    const QColor& Background() const { return background_; }

    void GrowToCover(QSize size);
    void Clear();
    void Clear(const QRect& area);

private:
    void Materialize();

    QColor background_;
    QSize size_;
    QImage image_;
    TImageCanvas canvas_;
};
