/*
 * Translates colours between GDI and the surface's pixels.
 */
#include "win32/win32_colors.h"

#include "win32/dib_surface.h"

TPixelPalette SystemPixelPalette()
{
    return {TPixelPalette::TOrder::Xrgb, 0, DibPixel(GetSysColor(COLOR_BTNFACE)),
            DibPixel(GetSysColor(COLOR_WINDOWTEXT))};
}

COLORREF ColorRefOf(std::uint32_t dibPixel)
{
    // Red moves to the low byte: 0x00112233 gives 0x00332211.
    return RGB(dibPixel >> 16 & 0xFF, dibPixel >> 8 & 0xFF, dibPixel & 0xFF);
}
