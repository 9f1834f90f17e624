#pragma once

#include "canvas/colors.h"
#include "pixel/pixel_palette.h"

#include <QColor>
#include <QPalette>

// The surface's palette from Qt's: its pixels are QImage's ARGB32.
TPixelPalette PixelPaletteOf(const QPalette& colours);
