#pragma once

#include "canvas/canvas.h"
#include "region/region.h"

#include <cstdint>

// Draws every region of the table (at most RegionCount of them), in table
// order, onto the canvas: a map point (X, Y) lands at (X - ox, Y - oy).
// Each region is a white polygon, a red marker disc sized by the font's
// text height, and its caption to the upper right of the disc, without a
// background. Later regions paint over earlier ones. Nothing is cleared
// first and nothing is kept between calls.
void DrawMap(TCanvas& canvas, const TRegionTable& regions, std::int32_t ox, std::int32_t oy);
