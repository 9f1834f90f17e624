#pragma once

#include "pixel/growing_surface.h"

#include <cstdint>
#include <vector>

// What the page shows in its client area, kept in the program's memory so
// that it survives resizing, zooming and hidden tabs: drawing goes onto it,
// and a paint copies what changed to the page's canvas. Its pixels are the
// bytes R, G, B, A in memory, as the canvas takes them; it counts in device
// pixels, grows (keeping its pixels) when the client area outgrows it, and
// never shrinks.
class TWebSurface final : public TGrowingSurface {
public:
    TWebSurface(int width, int height, std::uint32_t background);

    int Width() const { return static_cast<int>(Extent().Right); }
    int Height() const { return static_cast<int>(Extent().Bottom); }
    const std::uint32_t* Data() { return Rows().Pixels; }

protected:
    TPixelSurface MakeRows(int width, int height) override;
    void UseNewRows() override { pixels_ = std::move(next_); }

private:
    std::vector<std::uint32_t> pixels_, next_;
};
