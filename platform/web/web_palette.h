#pragma once

#include "pixel/pixel_palette.h"

// The browser's own button face and window text, as surface pixels.
TPixelPalette BrowserPalette();
