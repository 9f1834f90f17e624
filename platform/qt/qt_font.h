#pragma once

#include "window/font_description.h"

#include <QFont>

// The face stands in for one that this system lacks, at the same heights.
inline constexpr const char* SubstituteFontFamily = "DejaVu Sans";

// Sizes are set in pixels of a 96-dpi screen: Qt scales them with the rest
// of a window on a denser screen. With a scale, the font is for drawing in
// device pixels: its pixel size is the description's times the scale,
// rounded to a whole pixel, as a font made for 96 dpi is scaled on a denser
// screen.
QFont ToQFont(const TFontDescription& description, qreal scale = 1);
