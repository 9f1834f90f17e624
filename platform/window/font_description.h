#pragma once

#include "canvas/colors.h"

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
