/*
 * Converts rectangles between logical and device pixels, rounding outwards both ways so that no
 * partly covered pixel is lost.
 */
#include "qt/device_pixels.h"

#include <cmath>

QRect ToDevicePixels(const QRect& logical, qreal scale)
{
    if (logical.isEmpty()) return {};
    const QPoint topLeft(static_cast<int>(std::floor(logical.left() * scale)),
                         static_cast<int>(std::floor(logical.top() * scale)));
    // QRect's right and bottom are the last pixels inside, hence the + 1 and - 1. At scale 1.5,
    // logical column 1 covers 1.5 to 3 and gives device columns 1 to 2.
    const QPoint bottomRight(static_cast<int>(std::ceil((logical.right() + 1) * scale)) - 1,
                             static_cast<int>(std::ceil((logical.bottom() + 1) * scale)) - 1);
    return {topLeft, bottomRight};
}

QRect ToLogicalPixels(const TSurfaceRect& device, qreal scale)
{
    if (device.Empty()) return {};
    const auto down = [scale](std::int64_t v) { return static_cast<int>(std::floor(static_cast<qreal>(v) / scale)); };
    const auto up = [scale](std::int64_t v) { return static_cast<int>(std::ceil(static_cast<qreal>(v) / scale)); };
    // A surface rectangle's Right and Bottom lie just past the end, so only the result needs the -
    // 1.
    return {QPoint(down(device.Left), down(device.Top)), QPoint(up(device.Right) - 1, up(device.Bottom) - 1)};
}
