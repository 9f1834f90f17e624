#pragma once

#include "canvas/colors.h"
#include "pixel/pixel_palette.h"

#include "win32/win32_api.h"

// A fixed colour as it is; a system colour from the desktop's palette.
COLORREF ToColorRef(TColor color);

// The surface's palette from the system's colours: its pixels are a DIB
// section's 0x00RRGGBB.
TPixelPalette SystemPixelPalette();
