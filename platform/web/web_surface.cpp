#include "web_surface.h"

#include "surface_growth.h"

#include <algorithm>

TWebSurface::TWebSurface(int width, int height, std::uint32_t background)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      background_(background),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), background_)
{
}

void TWebSurface::GrowToCover(int width, int height)
{
    const int grownWidth = std::max(width_, width), grownHeight = std::max(height_, height);
    if (grownWidth == width_ && grownHeight == height_) return;
    std::vector<std::uint32_t> grown(static_cast<std::size_t>(grownWidth) * static_cast<std::size_t>(grownHeight));
    CopyIntoGrown(Rows(), {grown.data(), grownWidth, grownHeight, grownWidth}, background_);
    pixels_ = std::move(grown);
    width_ = grownWidth;
    height_ = grownHeight;
}
