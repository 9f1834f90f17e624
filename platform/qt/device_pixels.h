#pragma once

#include "frame/surface_rect.h"

#include <QRect>
#include <QSize>

// Qt lays a window out in 96-dpi pixels and scales them to the screen; the
// map is drawn in the screen's own pixels. These convert between the two,
// with the device-pixel side covering at least the whole logical area.
QRect ToDevicePixels(const QRect& logical, qreal scale);
// The other way: the logical pixels that show any of the device pixels. The
// rectangle lies on a surface, so it fits an int.
QRect ToLogicalPixels(const TSurfaceRect& device, qreal scale);
