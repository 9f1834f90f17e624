/*
 * Lays premultiplied glyph pixels over a surface, multiplying two byte channels at a time.
 */
#include "raster/ink_blend.h"

namespace {

// (x * a) / 255 on each byte, rounded.
std::uint32_t ByteMultiply(std::uint32_t x, std::uint32_t a)
{
    // The two bytes sit 16 bits apart, so each product, at most 255 * 255, stays in its own half.
    std::uint32_t t = (x & 0xFF00FF) * a;
    t = (t + ((t >> 8) & 0xFF00FF) + 0x800080) >> 8;
    t &= 0xFF00FF;
    x = ((x >> 8) & 0xFF00FF) * a;
    x = x + ((x >> 8) & 0xFF00FF) + 0x800080;
    x &= 0xFF00FF00;
    return x | t;
}

std::uint32_t Over(std::uint32_t ink, std::uint32_t pixel)
{
    const std::uint32_t alpha = ink >> 24;
    // With no ink byte above its alpha the sum cannot carry into the next byte: alpha 128 leaves
    // at most 127 of the pixel.
    return alpha == 0xFF ? ink : ink + ByteMultiply(pixel, 0xFF - alpha);
}

} // namespace

std::uint32_t PremultipliedInk(std::uint32_t opaqueColour, std::uint32_t coverage)
{
    return ByteMultiply(opaqueColour | 0xFF000000, coverage & 0xFF);
}

void BlendInk(std::span<const TInkPixel> ink, std::int64_t x, std::int64_t y, const TPixelSurface& surface)
{
    for (const TInkPixel& p : ink) {
        const std::int64_t px = x + p.X, py = y + p.Y;
        if (px < 0 || py < 0 || px >= surface.Width || py >= surface.Height) continue;
        std::uint32_t& pixel = surface.Row(py)[px];
        pixel = Over(p.Premultiplied, pixel);
    }
}
