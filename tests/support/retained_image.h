#pragma once

#include "frame/retained_frame.h"
#include "tests/support/image_canvas.h"

#include <QImage>

// An image kept the way a form keeps its surface: drawing is recorded into
// a retained frame and presented onto the image by the pixel canvas.
class TRetainedImage {
public:
    TRetainedImage(QSize size, const QFont& font, const QPalette& palette)
        : image_(size, QImage::Format_RGB32), canvas_(image_, font, palette), frame_(canvas_)
    {
        image_.fill(palette.color(QPalette::Button));
    }

    TCanvas& Canvas() { return frame_.Canvas(); }
    TRetainedFrame& Frame() { return frame_; }
    void Clear() { frame_.Clear(); }
    void Clear(const QRect& area)
    {
        frame_.ClearArea({area.left(), area.top(), std::int64_t{area.left()} + area.width(),
                          std::int64_t{area.top()} + area.height()});
    }
    TRetainedFrame::TDamage Present() { return frame_.Present(); }
    // As a form changes its font: what was drawn before stays in the old one.
    void SetFont(const QFont& font)
    {
        frame_.Present();
        canvas_.QtGlyphs.SetFont(font, 0xFF000000);
        canvas_.FontChanged();
        frame_.SurfaceChanged();
    }
    // With everything recorded so far drawn on it.
    const QImage& Image()
    {
        frame_.Present();
        return image_;
    }

private:
    QImage image_;
    TImageCanvas canvas_;
    TRetainedFrame frame_;
};
