#pragma once

#include "pixel_host.h"

#include <cstdint>
#include <vector>

// What the page shows in its client area, kept in the program's memory so
// that it survives resizing, zooming and hidden tabs: drawing goes onto it,
// and a paint copies what changed to the page's canvas. Its pixels are the
// bytes R, G, B, A in memory, as the canvas takes them; it counts in device
// pixels, grows (keeping its pixels) when the client area outgrows it, and
// never shrinks.
class TWebSurface final : public TPixelHost {
public:
    TWebSurface(int width, int height, std::uint32_t background);

    TSurfaceRect Extent() const override { return {0, 0, width_, height_}; }
    TPixelSurface Rows() override { return {pixels_.data(), width_, height_, width_}; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::uint32_t* Data() const { return pixels_.data(); }
    void SetBackground(std::uint32_t pixel) { background_ = pixel; }
    void GrowToCover(int width, int height);

private:
    int width_;
    int height_;
    std::uint32_t background_;
    std::vector<std::uint32_t> pixels_;
};
