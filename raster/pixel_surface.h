#pragma once

#include <cstddef>
#include <cstdint>

// Rows of 32-bit pixels; Stride counts pixels from one row to the next.
struct TPixelSurface {
    std::uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    std::ptrdiff_t Stride = 0;

    std::uint32_t* Row(std::int64_t y) const { return Pixels + static_cast<std::ptrdiff_t>(y) * Stride; }
};
