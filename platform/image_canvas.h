#pragma once

#include "canvas.h"

#include <QFont>
#include <QImage>
#include <QPalette>
#include <vector>

class QPainter;

// The canvas drawn onto a QImage: the form's retained surface, or any image
// in tests and benchmarks. Antialiasing is off, so every figure has the
// exact pixels of its outline and fill.
class TImageCanvas final : public TCanvas {
public:
    TImageCanvas(QImage& image, const QFont& font, const QPalette& palette);

    void Polygon(std::span<const TPoint> points) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    int TextHeight(std::string_view text) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;

    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font) { font_ = font; }

    QColor Resolve(TColor color) const;

private:
    void BeginFigure(QPainter& painter) const;

    QImage& image_;
    QFont font_;
    QPalette palette_;
    std::vector<QPoint> points_;
    std::vector<QPointF> clipped_;
};
