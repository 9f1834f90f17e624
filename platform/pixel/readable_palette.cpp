/*
 * Decides whether the desktop's own colours are legible enough to keep, by measuring contrast
 * between pixels in the palette's channel order.
 */
#include "pixel/readable_palette.h"

#include <algorithm>
#include <cmath>

namespace {

// Text needs this much contrast with what lies under it (WCAG 2, level AA).
constexpr double ReadableContrast = 4.5;
constexpr std::uint8_t ClassicButtonFace = 0xF0;

double LinearOf(std::uint32_t channel)
{
    // Undoes the sRGB curve: the luminance weights apply to linear light, not to stored channel
    // values.
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double LuminanceOf(const TPixelPalette& palette, std::uint32_t pixel)
{
    const std::uint32_t high = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, low = pixel & 0xFF;
    const bool xrgb = palette.Order == TPixelPalette::TOrder::Xrgb;
    const std::uint32_t red = xrgb ? high : low, blue = xrgb ? low : high;
    return 0.2126 * LinearOf(red) + 0.7152 * LinearOf(green) + 0.0722 * LinearOf(blue);
}

} // namespace

double ContrastOf(const TPixelPalette& palette, std::uint32_t a, std::uint32_t b)
{
    // The lighter pixel goes on top, so the order of a and b does not matter.
    const double first = LuminanceOf(palette, a), second = LuminanceOf(palette, b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TPixelPalette ReadableOnTheMap(const TPixelPalette& desktop)
{
    const std::uint32_t white = desktop.Pixel(clWhite);
    // Both grounds must pass, or both colours are replaced together. Black on the classic face
    // gives about (0.871 + 0.05) / 0.05, or 18.4.
    if (ContrastOf(desktop, desktop.WindowText, white) >= ReadableContrast &&
        ContrastOf(desktop, desktop.WindowText, desktop.ButtonFace) >= ReadableContrast)
        return desktop;
    TPixelPalette classic = desktop;
    classic.ButtonFace = desktop.Pixel(ClassicButtonFace, ClassicButtonFace, ClassicButtonFace);
    classic.WindowText = desktop.Pixel(clBlack);
    return classic;
}
