#pragma once

#include "frame/draw_target.h"
#include "geometry/wrapping.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// A small surface whose figures are boxes of one value each, the value
// telling the call and the brush apart, and which marks every pixel it
// writes. Like the program's canvas it follows one integer rule, so a
// drawing moved by whole pixels gives the same pixels moved. Its "font"
// makes a text's box `glyphWidth` wide a byte.
class TGridTarget final : public TDrawTarget {
public:
    static constexpr int Width = 64, Height = 48;

    std::vector<std::uint32_t> Pixels = std::vector<std::uint32_t>(Width * Height, 0);
    std::vector<std::uint8_t> Written = std::vector<std::uint8_t>(Width * Height, 0);
    int Figures = 0;
    int glyphWidth = 1;
    std::uint32_t background = 0;

    TSurfaceRect Extent() const override
    {
        return picture_ ? TSurfaceRect{0, 0, picture_->Width, picture_->Height} : TSurfaceRect{0, 0, Width, Height};
    }
    void FillBackground(const TSurfaceRect& area) override { Fill(area, background); }
    TSurfaceRect TextBounds(std::int32_t x, std::int32_t y, std::string_view text, TBrushStyle) override
    {
        return {x, y, x + static_cast<std::int64_t>(text.size()) * glyphWidth, std::int64_t{y} + 2};
    }
    void Polygon(std::span<const TPoint> points) override
    {
        TSurfaceRect box{points[0].X, points[0].Y, points[0].X, points[0].Y};
        for (const TPoint& p : points) box = Union(box, {p.X, p.Y, std::int64_t{p.X} + 1, std::int64_t{p.Y} + 1});
        Fill(box, BrushValue(1));
        ++Figures;
    }
    // The same box, from the map points less the offset, with no copy.
    void ShiftedPolygon(std::span<const TMapPoint> points, std::int32_t ox, std::int32_t oy,
                        std::vector<TPoint>& /*shifted*/) override
    {
        if (points.empty()) return;
        const auto at = [ox, oy](const TMapPoint& p) { return TPoint{WrappingSub(p.X, ox), WrappingSub(p.Y, oy)}; };
        const TPoint first = at(points[0]);
        TSurfaceRect box{first.X, first.Y, first.X, first.Y};
        for (const TMapPoint& m : points) {
            const TPoint p = at(m);
            box = Union(box, {p.X, p.Y, std::int64_t{p.X} + 1, std::int64_t{p.Y} + 1});
        }
        Fill(box, BrushValue(1));
        ++Figures;
    }
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        Fill({x1, y1, x2, y2}, BrushValue(2));
        ++Figures;
    }
    int TextHeight(std::string_view) override { return 2; }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        Fill(TextBounds(x, y, text, Brush.Style()), BrushValue(3) + static_cast<unsigned char>(text[0]));
        ++Figures;
    }
    TPixelSurface Rows() override { return {Pixels.data(), Width, Height, Width}; }
    void UseRows(const TPixelSurface* rows) override
    {
        picture_.reset();
        if (rows != nullptr) picture_ = *rows;
    }

    void ForgetWrites() { Written.assign(Written.size(), 0); }

private:
    std::uint32_t BrushValue(std::uint32_t call) const
    {
        const TColor c = Brush.Color();
        return call << 28 | (Brush.Style() == bsClear ? 1U << 27 : 0) | std::uint32_t{c.Red()} << 16 |
               std::uint32_t{c.Green()} << 8 | c.Blue();
    }
    void Fill(const TSurfaceRect& area, std::uint32_t value)
    {
        const TSurfaceRect visible = Intersection(area, Extent());
        const auto width = static_cast<std::size_t>(visible.Right - visible.Left);
        for (std::int64_t y = visible.Top; y < visible.Bottom; ++y) {
            if (picture_) {
                std::fill_n(picture_->Row(y) + visible.Left, width, value);
                continue;
            }
            const auto first = static_cast<std::size_t>(y * Width + visible.Left);
            std::fill_n(Pixels.begin() + static_cast<std::ptrdiff_t>(first), width, value);
            std::fill_n(Written.begin() + static_cast<std::ptrdiff_t>(first), width, 1);
        }
    }

    std::optional<TPixelSurface> picture_;
};

// A small map, all of it on the surface at offset 0, drawn as DrawMap draws
// one: its outline from the map's own points and the offset, the other
// polygon as a list of its own, each point less the offset in wrapping
// 32-bit arithmetic. `variant` changes one of the outline's points or the
// caption.
inline void DrawSmallMap(TCanvas& canvas, std::int32_t ox, std::int32_t oy, int variant = 0)
{
    // Held as a region table holds them, for as long as any canvas lives.
    static const std::vector<TMapPoint> outline{{10, 8}, {40, 6}, {44, 30}, {6, 36}};
    static const std::vector<TMapPoint> changed{{10, 8}, {40, 6}, {45, 30}, {6, 36}};
    const auto at = [&](std::int32_t x, std::int32_t y) {
        return TPoint{static_cast<std::int32_t>(static_cast<std::uint32_t>(x) - static_cast<std::uint32_t>(ox)),
                      static_cast<std::int32_t>(static_cast<std::uint32_t>(y) - static_cast<std::uint32_t>(oy))};
    };
    std::vector<TPoint> shifted;
    canvas.Brush.SetColor(clWhite);
    canvas.ShiftedPolygon(variant == 1 ? changed : outline, ox, oy, shifted);
    const TPoint corner = at(17, 17), opposite = at(22, 22), caption = at(24, 16);
    canvas.Brush.SetColor(clRed);
    canvas.Ellipse(corner.X, corner.Y, opposite.X, opposite.Y);
    canvas.Brush.SetStyle(bsClear);
    canvas.TextOut(caption.X, caption.Y, variant == 2 ? "Other" : "Name");
    canvas.Brush.SetColor(clBlack);
    canvas.Polygon(std::vector<TPoint>{at(30, 30), at(60, 34), at(50, 44)});
}
