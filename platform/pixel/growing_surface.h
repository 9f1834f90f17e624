#pragma once

#include "pixel/pixel_host.h"

#include <cstdint>

// A window's retained surface as every window system keeps it: rows of
// 32-bit pixels in device pixels, grown (keeping what they show, the rest
// the background) when the client area outgrows them, never shrunk, and
// made when first drawn on: until then the surface is all background. The
// system gives the rows' storage.
class TGrowingSurface : public TPixelHost {
public:
    TSurfaceRect Extent() const override { return {0, 0, width_, height_}; }
    TPixelSurface Rows() override;
    bool Made() const override { return made_; }

    std::uint32_t BackgroundPixel() const { return background_; }
    void SetBackground(std::uint32_t pixel) { background_ = pixel; }
    void GrowToCover(std::int64_t width, std::int64_t height);

protected:
    explicit TGrowingSurface(std::uint32_t background) : background_(background) {}
    // New storage for rows of that size, not yet in use: the old rows stay
    // as they are until UseNewRows.
    virtual TPixelSurface MakeRows(int width, int height) = 0;
    // The storage MakeRows made last replaces the old.
    virtual void UseNewRows() = 0;
    // Before the rows are handed out: a system that draws on them itself
    // finishes first.
    virtual void Flush() {}

private:
    int width_ = 1, height_ = 1;
    TPixelSurface rows_{};
    std::uint32_t background_;
    bool made_ = false;
};
