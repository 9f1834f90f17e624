#pragma once

#include "frame/surface_rect.h"
#include "raster/pixel_surface.h"

// A window system's retained surface as the pixel canvas draws on it: rows
// of 32-bit pixels in device pixels. A surface may be made only when first
// drawn on; until then it is all background.
class TPixelHost {
public:
    virtual ~TPixelHost() = default;

    // The surface's pixels, from (0, 0), made or not.
    virtual TSurfaceRect Extent() const = 0;
    // The rows to draw on, valid until the surface next grows; the surface
    // is made by the first call.
    virtual TPixelSurface Rows() = 0;
    virtual bool Made() const { return true; }
};
