#pragma once

#include "canvas.h"
#include "polygon_rasterizer.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPalette>
#include <QRawFont>
#include <memory>

class QPainter;

// The canvas drawn onto a QImage: the form's retained surface, or any image
// in tests and benchmarks. Figures are written straight into its 32-bit
// rows (an image of another format is converted to one), text is drawn by
// Qt; antialiasing is off, so every figure has the exact pixels of its
// outline and fill.
class TImageCanvas final : public TCanvas {
public:
    TImageCanvas(QImage& image, const QFont& font, const QPalette& palette);
    TImageCanvas(const TImageCanvas&) = delete;
    TImageCanvas& operator=(const TImageCanvas&) = delete;
    ~TImageCanvas() override;

    void Polygon(std::span<const TPoint> points) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    int TextHeight(std::string_view text) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;

    void SetFont(const QFont& font);

    QColor Resolve(TColor color) const;

    // Drawing takes a painter on the image at its first operation and keeps
    // it until Release, the way a window's device context is kept until the
    // message being handled is done. Release before changing the image
    // other than through this canvas.
    void Release();

private:
    QPainter& Painter();
    QGlyphRun LayOut(const QString& text, qreal& width);
    TPixelSurface Pixels();

    QImage& image_;
    QFont font_;
    QRawFont rawFont_; // the font's face at its size, for laying out glyphs
    QPalette palette_;
    TPolygonRasterizer rasterizer_;
    std::unique_ptr<QPainter> painter_;
};
