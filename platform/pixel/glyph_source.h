#pragma once

#include "pixel/caption_pixels.h"
#include "raster/pixel_surface.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The two ways a caption reaches the surface: its kept ink blended in, or
// the window system writing it itself.
enum class TCaptionPath : std::uint8_t { KeptInk, SystemWriting };

// A window system's text in one font and colour, for the pixel canvas: the
// font's cell height, and each caption's pixels, which the canvas keeps.
// Texts are bytes as read from a region file.
class TGlyphSource {
public:
    virtual ~TGlyphSource() = default;

    // Returns the font's cell height in device pixels.
    virtual int CellHeight() = 0;
    virtual TCaptionPixels Rasterize(std::string_view text) = 0;
    // Writes the caption with its cell's top-left corner at (x, y), cut to
    // the rows, as the system writes text, by the path CaptionPath says.
    void Write(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& kept,
               std::string_view text);
    // Kept ink where blending it gives the pixels of the system's own text
    // drawing; the system's writing where its blend is another (gamma
    // corrected, ClearType). Probed once a font: a probe caption is written
    // both ways over a background of many colours, again and again with its
    // rows shifted, so that the glyphs' edges and overlaps meet every kind
    // of pixel, and the two must agree to the last unit.
    TCaptionPath CaptionPath();

protected:
    // The system writes the caption itself onto the rows; by default its
    // kept ink is blended, for a system whose blend is the ink's.
    virtual void WriteItself(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& kept,
                             std::string_view text);
    // The font or colour changed: the path is probed again.
    void FontChanged() { path_.reset(); }

private:
    TCaptionPath ProbePath();

    std::optional<TCaptionPath> path_;
};

// Keeps, in row order, the ink of each pixel of a width x height block
// whose top-left corner lies at (left, top) from the cell's top-left
// corner: inkAt(column, row) gives a pixel's premultiplied ink, 0 for none.
// What each window system gives is turned into ink here, in one way.
template <class TInkAt>
void KeepInk(TCaptionPixels& caption, int left, int top, int width, int height, TInkAt inkAt)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (const std::uint32_t ink = inkAt(x, y); ink != 0) AddInk(caption, left + x, top + y, ink);
}
