#pragma once

#include "font_description.h"

#include "win32_api.h"

// The font at the screen's density: heights, given for 96 dpi, scale by
// dpi / 96. The caller owns the font. A negative height is the character
// height and a positive one the cell height, as GDI takes them.
HFONT MakeFont(const TFontDescription& description, int dpi);
