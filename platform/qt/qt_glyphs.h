#pragma once

#include "pixel/glyph_source.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>

#include <cstdint>
#include <optional>
#include <string_view>

// The cell height and ascent of a font, in pixels.
struct TFontMetrics {
    int Height = 0;
    int Ascent = 0;
};

// Captions as Qt writes them in one font and colour: glyphs side by side at
// their advances, with no shaping or kerning, the way the region files'
// home platform writes text, and the pixels Qt gives them.
class TQtGlyphs final : public TGlyphSource {
public:
    void SetFont(const QFont& font, std::uint32_t colour);

    int CellHeight() override { return Metrics().Height; }
    TCaptionPixels Rasterize(std::string_view text) override;

    // Looked up when first needed: a window that draws no text never asks
    // the font system, and the first window maps sooner.
    const TFontMetrics& Metrics();
    // The text's glyphs, from the baseline's start, and their advance.
    QGlyphRun GlyphRun(std::string_view text, double& width);

protected:
    void WriteItself(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& kept,
                     std::string_view text) override;

private:
    void KeepGlyphInk(const QGlyphRun& glyph, TCaptionPixels& caption);

    QFont font_;
    std::optional<TFontMetrics> metrics_;
    std::uint32_t colour_ = 0xFF000000;
    QRawFont rawFont_; // the font's face at its size, laid hands on when first needed
    QImage glyphImage_;
};
