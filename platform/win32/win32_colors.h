#pragma once

#include "canvas/colors.h"
#include "pixel/pixel_palette.h"

#include "win32/win32_api.h"

// The surface's palette from the system's colours: its pixels are a DIB
// section's 0x00RRGGBB.
TPixelPalette SystemPixelPalette();

// One of the surface's pixels as GDI names a colour, 0x00BBGGRR.
COLORREF ColorRefOf(std::uint32_t dibPixel);
