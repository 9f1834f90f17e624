#pragma once

#include "frame/draw_target.h"
#include "pixel/caption_store.h"
#include "pixel/pixel_palette.h"
#include "raster/disc_runs.h"
#include "raster/polygon_rasterizer.h"

#include <cstdint>

class TGlyphSource;
class TPixelHost;

// The canvas on a window system's retained surface, the same for every
// system: figures go straight into the surface's 32-bit rows through our
// rasterizer, with the exact pixels of their outline and fill; captions are
// the system's glyphs, kept per caption and blended in. The pen is black,
// one device pixel.
class TPixelCanvas : public TDrawTarget {
public:
    TPixelCanvas(TPixelHost& host, TGlyphSource& glyphs, const TPixelPalette& palette);

    // What FillBackground fills with from now on.
    void SetBackground(TColor color) { background_ = palette_.Pixel(color); }
    std::uint32_t BackgroundPixel() const { return background_; }
    const TPixelPalette& Palette() const { return palette_; }
    // The glyph source's font changed: captions are made again.
    void FontChanged() { captions_.Clear(); }

    void Polygon(std::span<const TPoint> points) override;
    // Our rasterizer shifts the points as it walks them.
    void ShiftedPolygon(std::span<const TMapPoint> points, std::int32_t ox, std::int32_t oy,
                        std::vector<TPoint>& shifted) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    int TextHeight(std::string_view text) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    TSurfaceRect Extent() const override;
    void FillBackground(const TSurfaceRect& area) override;
    TSurfaceRect TextBounds(std::int32_t x, std::int32_t y, std::string_view text, TBrushStyle style) override;
    TPixelSurface Rows() override;
    void UseRows(const TPixelSurface* rows) override;

private:
    std::optional<std::uint32_t> BrushFill() const;
    // The surface's rows, or the picture's while they are used instead.
    TPixelSurface Target();

    TPixelHost& host_;
    std::optional<TPixelSurface> picture_;
    TGlyphSource& glyphs_;
    TCaptionStore captions_;
    TPixelPalette palette_;
    std::uint32_t background_;
    TPolygonRasterizer rasterizer_;
    TDiscRuns discs_;
};
