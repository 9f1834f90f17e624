/*
 * Maps a colour to GDI's; system colours other than ButtonFace become window text.
 */
#include "win32_colors.h"

COLORREF ToColorRef(TColor color)
{
    if (!color.IsSystem()) return RGB(color.Red(), color.Green(), color.Blue());
    return GetSysColor(color.SystemColor() == TSystemColor::ButtonFace ? COLOR_BTNFACE : COLOR_WINDOWTEXT);
}
