#include "win32/win32_colors.h"

#include "win32/dib_surface.h"

COLORREF ToColorRef(TColor color)
{
    if (!color.IsSystem()) return RGB(color.Red(), color.Green(), color.Blue());
    return GetSysColor(color.SystemColor() == TSystemColor::ButtonFace ? COLOR_BTNFACE : COLOR_WINDOWTEXT);
}

TPixelPalette SystemPixelPalette()
{
    return {TPixelPalette::TOrder::Xrgb, 0, DibPixel(GetSysColor(COLOR_BTNFACE)),
            DibPixel(GetSysColor(COLOR_WINDOWTEXT))};
}
