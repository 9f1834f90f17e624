#pragma once

#include "disc_runs.h"
#include "draw_target.h"
#include "polygon_rasterizer.h"
#include "text_layouts.h"

#include <QFont>
#include <QImage>
#include <QPalette>
#include <memory>

class QPainter;

// The canvas drawn onto a QImage: the form's retained surface, or any image
// in tests and benchmarks. Figures are written straight into its 32-bit
// rows (an image of another format is converted to one), text is drawn by
// Qt; antialiasing is off, so every figure has the exact pixels of its
// outline and fill.
class TImageCanvas final : public TDrawTarget {
public:
    TImageCanvas(QImage& image, const QFont& font, const QPalette& palette);
    TImageCanvas(const TImageCanvas&) = delete;
    TImageCanvas& operator=(const TImageCanvas&) = delete;
    ~TImageCanvas() override;

    void Polygon(std::span<const TPoint> points) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    int TextHeight(std::string_view text) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    TSurfaceRect Extent() const override { return {0, 0, image_.width(), image_.height()}; }
    void FillBackground(const TSurfaceRect& area) override;
    TSurfaceRect TextBounds(std::int32_t x, std::int32_t y, std::string_view text, TBrushStyle style) override;

    void SetFont(const QFont& font);
    void SetBackground(const QColor& color) { background_ = color; }
    const QColor& Background() const { return background_; }

    QColor Resolve(TColor color) const;

    // Drawing takes a painter on the image at its first operation and keeps
    // it until Release, the way a window's device context is kept until the
    // message being handled is done. Release before changing the image
    // other than through this canvas.
    void Release();

private:
    const TFontMetrics& Metrics() { return layouts_.Metrics(); }
    QPainter& Painter();
    TPixelSurface Pixels();

    QImage& image_;
    TTextLayouts layouts_;
    QPalette palette_;
    QColor background_;
    TPolygonRasterizer rasterizer_;
    TDiscRuns discs_;
    std::unique_ptr<QPainter> painter_;
};
