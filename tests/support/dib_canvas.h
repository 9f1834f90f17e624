#pragma once

#include "pixel/pixel_canvas.h"
#include "pixel/pixel_palette.h"
#include "raster/fill_area.h"
#include "win32/dib_surface.h"
#include "win32/gdi_glyphs.h"
#include "win32/text_fonts.h"
#include "win32/win32_colors.h"

// Declared in this order, so that the font goes after the device context
// that holds it.
struct TDibCanvasParts {
    TDibCanvasParts(SIZE size, COLORREF background) : Surface(size, DibPixel(background))
    {
        Glyphs.SetFont(&Fonts, GetSysColor(COLOR_WINDOWTEXT));
    }
    TTextFonts Fonts{{"MS Sans Serif", -11}, 96}; // the window's
    TDibSurface Surface;
    TGdiGlyphs Glyphs;
};

// Sets every pixel of the surface to its background.
inline void ClearToBackground(TDibSurface& surface)
{
    const TPixelSurface rows = surface.Rows();
    FillArea(rows, 0, 0, rows.Width, rows.Height, surface.BackgroundPixel());
}

// The program's pixel canvas on a DIB section, with GDI's glyphs in the
// window's font, clearing to the background given: for tests and measures.
class TDibCanvas final : public TDibCanvasParts, public TPixelCanvas {
public:
    TDibCanvas(SIZE size, COLORREF background)
        : TDibCanvasParts(size, background), TPixelCanvas(Surface, Glyphs, SystemPixelPalette())
    {
        SetBackground(TColor::Rgb(GetRValue(background), GetGValue(background), GetBValue(background)));
    }
};
