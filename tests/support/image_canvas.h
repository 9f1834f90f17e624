#pragma once

#include "pixel/pixel_canvas.h"
#include "pixel/pixel_host.h"
#include "pixel/pixel_palette.h"
#include "qt/qt_colors.h"
#include "qt/qt_glyphs.h"
#include "qt/qt_surface.h"

#include <QFont>
#include <QImage>
#include <QPalette>

// The rows of any 32-bit image (one of another format is converted first).
class TImageRows final : public TPixelHost {
public:
    explicit TImageRows(QImage& image) : image_(image)
    {
        if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32_Premultiplied)
            image_.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    TSurfaceRect Extent() const override { return {0, 0, image_.width(), image_.height()}; }
    TPixelSurface Rows() override { return PixelsOf(image_); }

private:
    QImage& image_;
};

struct TImageCanvasParts {
    TImageRows ImageRows;
    TQtGlyphs QtGlyphs;
};

// The program's pixel canvas on an image, with Qt's glyphs in the font
// given and the palette's colours: for tests, benchmarks and fuzz targets.
class TImageCanvas final : public TImageCanvasParts, public TPixelCanvas {
public:
    TImageCanvas(QImage& image, const QFont& font, const QPalette& palette)
        : TImageCanvasParts{TImageRows(image), {}}, TPixelCanvas(ImageRows, QtGlyphs, PixelPaletteOf(palette))
    {
        QtGlyphs.SetFont(font, PixelPaletteOf(palette).WindowText);
    }
};
