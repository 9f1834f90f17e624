#pragma once

#include "raster/pixel_surface.h"

#include <cstdint>

// The rectangle, right and bottom exclusive, cut to the rows.
void FillArea(const TPixelSurface& surface, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom, std::uint32_t colour);
