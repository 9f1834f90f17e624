#include "device_pixels.h"

#include <cmath>

QSize ToDevicePixels(QSize logical, qreal scale)
{
    return {static_cast<int>(std::ceil(logical.width() * scale)),
            static_cast<int>(std::ceil(logical.height() * scale))};
}

QRect ToDevicePixels(const QRect& logical, qreal scale)
{
    if (logical.isEmpty()) return {};
    const QPoint topLeft(static_cast<int>(std::floor(logical.left() * scale)),
                         static_cast<int>(std::floor(logical.top() * scale)));
    const QPoint bottomRight(static_cast<int>(std::ceil((logical.right() + 1) * scale)) - 1,
                             static_cast<int>(std::ceil((logical.bottom() + 1) * scale)) - 1);
    return {topLeft, bottomRight};
}
