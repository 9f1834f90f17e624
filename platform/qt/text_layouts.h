#pragma once

#include "caption_bounds.h"
#include "ink_blend.h"
#include "surface_rect.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A caption laid out once and kept: glyphs side by side at their advances,
// with no shaping or kerning, the way the region files' home platform
// writes text, and a good deal faster; and the pixels Qt gives them.
struct TLaidOutText : TCaptionPixels {
    QGlyphRun Glyphs;
};

// The cell height, ascent and widest glyph of a font, in pixels.
struct TFontMetrics {
    int Height = 0;
    int Ascent = 0;
    int MaxWidth = 0;
};

// The layouts of the texts drawn in one font and colour, kept from frame to
// frame; a map redrawn lays out and rasterizes no glyph.
class TTextLayouts {
public:
    void SetFont(const QFont& font, std::uint32_t colour);
    // Looked up when first needed: a window that draws no text never asks
    // the font system, and the first window maps sooner.
    const TFontMetrics& Metrics();
    // The text is bytes as read from a region file.
    const TLaidOutText& Of(std::string_view text);
    // Whether blending the kept ink gives the very pixels Qt's own text
    // drawing gives here; where it does not (a gamma-corrected blend),
    // glyphs are drawn by Qt.
    bool InkBlendsAsQtDoes();

private:
    // Lookups by the bytes of a string_view, without making a string.
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    TLaidOutText LayOut(std::string_view text);
    void Rasterize(TLaidOutText& laidOut);

    QFont font_;
    std::optional<TFontMetrics> metrics_;
    std::uint32_t colour_ = 0xFF000000;
    QRawFont rawFont_; // the font's face at its size, laid hands on when first needed
    std::unordered_map<std::string, TLaidOutText, THash, std::equal_to<>> layouts_;
    std::optional<bool> blendsAsQtDoes_;
};

// The rows of a 32-bit image, for the ink blend.
TPixelSurface PixelsOf(QImage& image);
