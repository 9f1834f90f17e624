#pragma once

#include "pixel/glyph_source.h"
#include "window/font_description.h"

#include <cstdint>
#include <string_view>

// Captions as the browser writes them in one font and colour: each is
// written once by the page's text canvas, and its coverage kept as ink.
class TWebGlyphs final : public TGlyphSource {
public:
    // `scale` is the device pixels to one CSS pixel; `colour` a surface pixel.
    void SetFont(const TFontDescription& font, double scale, std::uint32_t colour);

    // The page's text canvas keeps the font it is given here, until the
    // next font.
    int CellHeight() override;
    TCaptionPixels Rasterize(std::string_view text) override;

private:
    TFontDescription font_;
    double scale_ = 1;
    std::uint32_t colour_ = 0;
};
