#pragma once

#include "raster/pixel_surface.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// What the cases that every backend's canvas must pass read of a system's
// canvas. A kit is the program's pixel canvas on one system's surface, with
// that system's glyphs in the window's font:
//
//   Kit(int width, int height, std::uint32_t background); // 0xRRGGBB
//   TPixelCanvas& Canvas();
//   TPixelSurface Rows(); // its pixels, 0x..RRGGBB
//
// The helpers below read and write its pixels as 0xRRGGBB.

// A box of pixels, edges inclusive; empty where Right < Left.
struct TPixelBox {
    int Left = 0, Top = 0, Right = -1, Bottom = -1;

    bool Empty() const { return Right < Left; }
    bool Within(const TPixelBox& outer) const
    {
        return Empty() || (Left >= outer.Left && Top >= outer.Top && Right <= outer.Right && Bottom <= outer.Bottom);
    }
    friend bool operator==(const TPixelBox&, const TPixelBox&) = default;
};

inline std::uint32_t PixelAt(const TPixelSurface& rows, int x, int y)
{
    return rows.Row(y)[x] & 0xFFFFFF;
}

inline void PutPixel(const TPixelSurface& rows, int x, int y, std::uint32_t rgb)
{
    rows.Row(y)[x] = (rows.Row(y)[x] & 0xFF000000) | rgb;
}

// Every pixel, row by row.
inline std::vector<std::uint32_t> PixelsOf(const TPixelSurface& rows)
{
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(rows.Width) * static_cast<std::size_t>(rows.Height));
    for (int y = 0; y < rows.Height; ++y)
        for (int x = 0; x < rows.Width; ++x) pixels.push_back(PixelAt(rows, x, y));
    return pixels;
}

// The smallest box holding every pixel that is not `colour`.
inline TPixelBox BoxNotOf(const TPixelSurface& rows, std::uint32_t colour)
{
    TPixelBox box;
    for (int y = 0; y < rows.Height; ++y)
        for (int x = 0; x < rows.Width; ++x) {
            if (PixelAt(rows, x, y) == colour) continue;
            box = box.Empty() ? TPixelBox{x, y, x, y}
                              : TPixelBox{std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x),
                                          std::max(box.Bottom, y)};
        }
    return box;
}

inline void FillPixels(const TPixelSurface& rows, std::uint32_t rgb)
{
    for (int y = 0; y < rows.Height; ++y)
        for (int x = 0; x < rows.Width; ++x) PutPixel(rows, x, y, rgb);
}
