#pragma once

#include "pixel_surface.h"

#include <cstdint>

// A surface grown into larger rows: what it showed stays where it was, and
// the rest shows the background.
void CopyIntoGrown(const TPixelSurface& from, const TPixelSurface& to, std::uint32_t background);
