#pragma once

#include "caption_pixels.h"
#include "pixel_surface.h"

#include <cstdint>
#include <string_view>

// A window system's text in one font and colour, for the pixel canvas: the
// font's cell height, and each caption's pixels, which the canvas keeps.
// Texts are bytes as read from a region file.
class TGlyphSource {
public:
    virtual ~TGlyphSource() = default;

    // In device pixels.
    virtual int CellHeight() = 0;
    virtual TCaptionPixels Rasterize(std::string_view text) = 0;
    // Writes the caption with its cell's top-left corner at (x, y), cut to
    // the rows, as the system writes text: the kept ink blended in where
    // that gives the system's own pixels, the system's own writing where not.
    void Write(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& kept,
               std::string_view text);
    // Whether blending kept ink gives the pixels of the system's own text
    // drawing; one whose blend is another (gamma-corrected, ClearType)
    // writes its captions itself.
    virtual bool InkBlendsAsSystemDoes() { return true; }

protected:
    virtual void WriteItself(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& kept,
                             std::string_view text);
};
