#pragma once

#include "image_canvas.h"
#include "retained_frame.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

// What the window shows in its client area, kept as an image so that the
// map survives the window being covered, minimised or resized. Drawing and
// clearing are recorded (see TRetainedFrame) and reach the image when it is
// next presented, which painting the window does before it copies the
// image. The image counts in the screen's device pixels and is copied one
// to one, never stretched. It is the size of the screen, grown (keeping its
// pixels) when the client area outgrows it, never shrunk; it is made when
// it is first drawn on, since until then it would be all background.
class TRetainedSurface {
public:
    TRetainedSurface(QSize initialSize, const QFont& font, const QPalette& palette);

    // The image with everything recorded so far drawn on it.
    const QImage& Image();
    // Records; draws nothing until the next present.
    TCanvas& Canvas();
    void SetFont(const QFont& font);
    // Brings the image up to date; returns the device pixels that changed.
    TRetainedFrame::TDamage Present();
    // What the next present will change, in device pixels.
    TRetainedFrame::TDamage PendingDamage() const { return frame_.PendingDamage(); }
    // Copies the area of the surface, in device pixels, one to one onto the
    // painter's device, whose coordinates are device pixels times `scale`.
    void PaintOnto(QPainter& painter, const QRect& area, qreal scale);

    void SetBackground(const QColor& color);
    // What clearing fills with: the canvas's own.
    const QColor& Background() const { return canvas_.Background(); }

    void GrowToCover(QSize size);
    void Clear();
    void Clear(const QRect& area);

private:
    void Materialize();

    QSize size_;
    QImage image_;
    TImageCanvas canvas_;
    TRetainedFrame frame_;
};
