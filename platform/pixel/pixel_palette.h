#pragma once

#include "canvas/colors.h"

#include <cstdint>

// How a surface keeps colours in its 32-bit pixels, and the desktop's
// system colours as such pixels.
struct TPixelPalette {
    enum class TOrder : std::uint8_t {
        Xrgb, // red in bits 16 to 23, blue in the low byte (Qt's images, GDI's bitmaps)
        Xbgr, // red in the low byte: the bytes R, G, B, A in memory (the browser's images)
    };
    TOrder Order = TOrder::Xrgb;
    // The top byte of every pixel written.
    std::uint32_t Opaque = 0xFF000000;
    std::uint32_t ButtonFace = 0xFFF0F0F0;
    std::uint32_t WindowText = 0xFF000000;

    std::uint32_t Pixel(TColor color) const;
    std::uint32_t Pixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const;
};
