#pragma once

#include "canvas/colors.h"
#include "pixel/pixel_palette.h"

#include <QColor>
#include <QPalette>

// A fixed colour as it is; a system colour from the desktop's palette.
QColor ResolveColor(TColor color, const QPalette& palette);

// The surface's palette from Qt's: its pixels are QImage's ARGB32.
TPixelPalette PixelPaletteOf(const QPalette& colours);
