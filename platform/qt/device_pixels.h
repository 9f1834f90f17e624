#pragma once

#include <QRect>
#include <QSize>

// Qt lays a window out in 96-dpi pixels and scales them to the screen; the
// map is drawn in the screen's own pixels. These convert between the two,
// with the device-pixel side covering at least the whole logical area.
QSize ToDevicePixels(QSize logical, qreal scale);
QRect ToDevicePixels(const QRect& logical, qreal scale);
