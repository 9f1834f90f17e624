/*
 * Turns colours into a surface's 32-bit pixels, in either channel order.
 */
#include "pixel/pixel_palette.h"

std::uint32_t TPixelPalette::Pixel(TColor color) const
{
    // Every system colour other than ButtonFace comes out as WindowText.
    if (color.IsSystem()) return color.SystemColor() == TSystemColor::ButtonFace ? ButtonFace : WindowText;
    return Pixel(color.Red(), color.Green(), color.Blue());
}

std::uint32_t TPixelPalette::Pixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const
{
    // Red 0x12, green 0x34, blue 0x56 with the default top byte give 0xFF123456 as Xrgb and
    // 0xFF563412 as Xbgr.
    const std::uint32_t low = Order == TOrder::Xrgb ? blue : red;
    const std::uint32_t high = Order == TOrder::Xrgb ? red : blue;
    return Opaque | high << 16 | std::uint32_t{green} << 8 | low;
}
