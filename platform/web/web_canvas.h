#pragma once

#include "caption_inks.h"
#include "disc_runs.h"
#include "draw_target.h"
#include "polygon_rasterizer.h"
#include "web_surface.h"

#include <cstdint>

// The system colours as the browser gives them, as surface pixels.
struct TWebPalette {
    std::uint32_t ButtonFace = 0xFFF0F0F0;
    std::uint32_t WindowText = 0xFF000000;
};

// The browser's own button face and window text.
TWebPalette SystemPalette();

// A colour as a surface pixel: the bytes R, G, B, A in memory.
std::uint32_t ToSurfacePixel(TColor color, const TWebPalette& palette);

// The canvas on the page's retained surface. Figures go straight into its
// rows through our rasterizer; captions are the browser's glyphs, kept per
// caption and blended in. The pen is black, one device pixel.
class TWebCanvas final : public TDrawTarget {
public:
    TWebCanvas(TWebSurface& surface, const TWebPalette& palette) : surface_(surface), palette_(palette) {}

    // `scale` is the device pixels to one CSS pixel.
    void SetFont(const TFontDescription& font, double scale);

    void Polygon(std::span<const TPoint> points) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    int TextHeight(std::string_view text) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    TSurfaceRect Extent() const override { return {0, 0, surface_.Width(), surface_.Height()}; }
    void FillBackground(const TSurfaceRect& area) override;
    TSurfaceRect TextBounds(std::int32_t x, std::int32_t y, std::string_view text, TBrushStyle style) override;

private:
    std::uint32_t Resolve(TColor color) const { return ToSurfacePixel(color, palette_); }

    TWebSurface& surface_;
    TWebPalette palette_;
    TPolygonRasterizer rasterizer_;
    TDiscRuns discs_;
    TCaptionInks captions_;
};
