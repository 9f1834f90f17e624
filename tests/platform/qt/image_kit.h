#pragma once

#include "pixel/pixel_canvas.h"
#include "qt/qt_surface.h"
#include "tests/support/image_canvas.h"
#include "tests/support/window_font.h"

#include <QApplication>
#include <QColor>
#include <QImage>

#include <cstdint>

// The program's pixel canvas on a Qt image, with Qt's glyphs in the
// window's font: the kit of the cases every system's canvas passes.
class TQtImageKit {
public:
    TQtImageKit(int width, int height, std::uint32_t background)
        : image_(width, height, QImage::Format_RGB32), canvas_(image_, TestWindowFont(), QApplication::palette())
    {
        image_.fill(QColor::fromRgb(background));
        canvas_.SetBackground(TColor::Rgb(background >> 16 & 0xFF, background >> 8 & 0xFF, background & 0xFF));
    }
    TQtImageKit(const TQtImageKit&) = delete;
    TQtImageKit& operator=(const TQtImageKit&) = delete;

    TPixelCanvas& Canvas() { return canvas_; }
    TPixelSurface Rows() { return PixelsOf(image_); }

private:
    QImage image_;
    TImageCanvas canvas_;
};
