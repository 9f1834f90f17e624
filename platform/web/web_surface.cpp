#include "web_surface.h"

#include <algorithm>
#include <cstddef>

TWebSurface::TWebSurface(int width, int height, std::uint32_t background)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      background_(background),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), background)
{
}

void TWebSurface::GrowToCover(int width, int height)
{
    const int grownWidth = std::max(width_, width), grownHeight = std::max(height_, height);
    if (grownWidth == width_ && grownHeight == height_) return;
    std::vector<std::uint32_t> grown(static_cast<std::size_t>(grownWidth) * static_cast<std::size_t>(grownHeight),
                                     background_);
    for (int y = 0; y < height_; ++y) {
        const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::copy(row, row + width_, grown.begin() + static_cast<std::ptrdiff_t>(y) * grownWidth);
    }
    pixels_ = std::move(grown);
    width_ = grownWidth;
    height_ = grownHeight;
}
