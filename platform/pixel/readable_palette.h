#pragma once

#include "pixel/pixel_palette.h"

#include <cstdint>

// The contrast of two pixels' colours, as WCAG measures it: from 1 (the
// same) to 21 (black and white).
double ContrastOf(const TPixelPalette& palette, std::uint32_t a, std::uint32_t b);

// The colours the map is drawn in. The captions are written in the window
// text over the polygons' white and over the form's background (its button
// face): where the desktop's window text reads at 4.5 : 1 or better on
// both, its colours stay; otherwise (a dark or a high-contrast scheme) the
// map takes the classic light ones, as a classic Windows program keeps them
// in the system's dark mode.
TPixelPalette ReadableOnTheMap(const TPixelPalette& desktop);
