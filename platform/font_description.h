#pragma once

#include "colors.h"

#include <QFont>
#include <string>

// A font as a window description records it. A negative Height is the
// character height in pixels (without internal leading), a positive one
// the cell height.
struct TFontDescription {
    std::string Name;
    int Height = 0;
    bool Bold = false;
    bool Italic = false;
    TColor Color = clWindowText;
};

// The face stands in for one that this system lacks, at the same heights.
inline constexpr const char* SubstituteFontFamily = "DejaVu Sans";

// Sizes are set in pixels, so the text does not follow the screen's dpi.
QFont ToQFont(const TFontDescription& description);
