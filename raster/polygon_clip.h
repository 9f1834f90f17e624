#pragma once

#include "point.h"

#include <span>
#include <vector>

struct TClipBox {
    std::int32_t Left, Top, Right, Bottom; // inclusive
};

// The polygon cut to the box, one side at a time. Inside the box every
// point is inside the result exactly when it was inside the polygon, by
// the even-odd rule: the cuts add edges only along the box's sides. GDI
// cannot take coordinates beyond about 2^27, and is slow on figures far
// larger than the surface, so figures are cut to a box a little larger
// than the surface, whose sides are never seen.
void ClipPolygon(std::span<const TPoint> points, const TClipBox& box, std::vector<TPoint>& clipped);
