#pragma once

#include "canvas.h"

#include <QPointF>
#include <QRect>
#include <vector>

// Cuts a polygon down to what lies inside `bounds`, keeping the even-odd
// fill of every point inside them: the clipped outline runs along the
// bounds where the original left them. With bounds a little larger than
// the surface those runs are never seen, and what remains has coordinates
// the rasterizer handles exactly and quickly, however far out the original
// points lay. Crossings keep their fractions, so the visible edges do not
// move. The result is written to `out`.
void ClipPolygon(std::span<const TPoint> points, const QRect& bounds, std::vector<QPointF>& out);
