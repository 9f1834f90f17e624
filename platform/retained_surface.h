#pragma once

#include "image_canvas.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

// What the window shows in its client area, kept as an image so that the
// map survives the window being covered, minimised or resized: drawing goes
// onto the image at once, and painting the window only copies it. The image
// starts the size of the screen and grows, keeping its pixels, when the
// client area outgrows it; it never shrinks.
class TRetainedSurface {
public:
    TRetainedSurface(QSize initialSize, const QFont& font, const QPalette& palette);

    // The image as drawn so far; ends the canvas's drawing for now.
    const QImage& Image();
    TImageCanvas& Canvas() { return canvas_; }

    void SetBackground(const QColor& color) { background_ = color; }
    const QColor& Background() const { return background_; }

    void GrowToCover(QSize size);
    void Clear();
    void Clear(const QRect& area);

private:
    QColor background_;
    QImage image_;
    TImageCanvas canvas_;
};
