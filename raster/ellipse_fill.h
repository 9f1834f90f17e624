#pragma once

#include "raster/disc_runs.h"
#include "raster/pixel_surface.h"

#include <cstdint>
#include <optional>

// An ellipse in the box (x1, y1) - (x2, y2), right and bottom exclusive,
// straight into 32-bit rows and cut to them: its outline in one colour, its
// inside in another or left alone. Discs take their kept runs.
void FillEllipse(const TPixelSurface& surface, TDiscRuns& discs, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                 std::int32_t y2, std::optional<std::uint32_t> inside, std::uint32_t outline);
