// One frame of polygons, far points and discs, drawn by the rasterizer
// into plain rows: every build (g++ and clang, the sanitizers, mingw-w64
// for Windows, emscripten for the web, on any vector path) must give these
// very pixels, so a map looks the same on every system.

#include "raster/ellipse_fill.h"
#include "raster/polygon_rasterizer.h"

#include "tests/support/fixed_sequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int Width = 640, Height = 480;

TEST(FramePixels, EveryBuildDrawsTheSameFrame)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Width) * Height, 0xFFF0F0F0);
    const TPixelSurface surface{pixels.data(), Width, Height, Width};
    TPolygonRasterizer rasterizer;
    TDiscRuns discs;
    TFixedSequence sequence(20261217);
    for (int polygon = 0; polygon < 40; ++polygon) {
        std::vector<TPoint> points(static_cast<std::size_t>(sequence.Next(3, 60)));
        for (TPoint& p : points) {
            // Now and then a point far off the surface, as a wrapped pan gives.
            const bool far = sequence.Next(0, 30) == 0;
            p = far ? TPoint{sequence.Next(-2000000000, 2000000000), sequence.Next(-2000000000, 2000000000)}
                    : TPoint{sequence.Next(-100, Width + 100), sequence.Next(-100, Height + 100)};
        }
        const bool filled = polygon % 5 != 4;
        rasterizer.Draw(surface, points, filled ? std::optional<std::uint32_t>(0xFFFFFFFF) : std::nullopt, 0xFF000000);
        const std::int32_t x = sequence.Next(-10, Width + 10), y = sequence.Next(-10, Height + 10);
        const std::int32_t r = sequence.Next(1, 20);
        FillEllipse(surface, discs, x - r - 1, y - r - 1, x + r, y + r, 0xFF0000FF, 0xFF000000);
    }
    EXPECT_EQ(PixelsHash(pixels), 0x21e16870d439f087ULL) << std::hex << PixelsHash(pixels);
}

} // namespace
