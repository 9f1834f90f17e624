#include "web/web_surface.h"

TWebSurface::TWebSurface(int width, int height, std::uint32_t background) : TGrowingSurface(background)
{
    GrowToCover(width, height);
    Rows(); // the page copies from it from the start
}

TPixelSurface TWebSurface::MakeRows(int width, int height)
{
    next_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    return {next_.data(), width, height, width};
}
