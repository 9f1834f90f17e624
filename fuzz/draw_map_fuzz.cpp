// Arbitrary regions and offsets, extreme coordinates included, through
// DrawMap onto a recording canvas and onto a small image, and each outline
// through every vector path of the rasterizer: no undefined behaviour,
// bounded time, and the same pixels on every path.
#include "qt/qt_font.h"
#include "raster/polygon_rasterizer.h"
#include "render/draw_map.h"
#include "tests/support/image_canvas.h"
#include "tests/support/recording_canvas.h"

#include <QGuiApplication>
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

TRegionTable MakeRegions(FuzzedDataProvider& input)
{
    // An input that has run out of bytes gives the low end of each range, so an empty one makes no
    // regions. The upper bound lets the table be shorter or longer than RegionCount.
    TRegionTable regions(input.ConsumeIntegralInRange<std::size_t>(0, RegionCount + 2));
    for (TRegion& region : regions) {
        region.X = input.ConsumeIntegral<std::int32_t>();
        region.Y = input.ConsumeIntegral<std::int32_t>();
        region.Caption = TShortText(input.ConsumeRandomLengthString(300));
        // The cap bounds the drawing time, while empty, one-point and two-point outlines still
        // occur.
        const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(0, 64);
        for (std::size_t i = 0; i < count; ++i)
            region.Points.push_back({input.ConsumeIntegral<std::int32_t>(), input.ConsumeIntegral<std::int32_t>()});
    }
    return regions;
}

// A width that ends inside a 64-pixel word.
constexpr int PathSurfaceWidth = 70;
constexpr int PathSurfaceHeight = 40;
using TPathPixels = std::array<std::uint32_t, PathSurfaceWidth * PathSurfaceHeight>;

// Draws the outlines at their raw map coordinates, with no view offset, once by the baseline and
// once by each vector path the processor has, then compares whole surfaces.
void DrawOnEveryPath(const TRegionTable& regions)
{
    static TPathPixels baseline, other;
    std::vector<std::vector<TPoint>> outlines;
    for (const TRegion& region : regions) {
        auto& outline = outlines.emplace_back();
        for (const TMapPoint p : region.Points) outline.push_back({p.X, p.Y});
    }
    const auto draw = [&outlines](TVectorPath path, TPathPixels& pixels) {
        // The arrays are static and `other` serves two paths: without the fill, pixels left by
        // Avx2 could hide ones Avx512 failed to write.
        pixels.fill(0);
        TPolygonRasterizer rasterizer(path);
        for (const auto& outline : outlines)
            rasterizer.Draw({pixels.data(), PathSurfaceWidth, PathSurfaceHeight, PathSurfaceWidth}, outline, 0xFFFFFFFF,
                            0xFF000000);
    };
    draw(TVectorPath::Baseline, baseline);
    for (const TVectorPath path : {TVectorPath::Avx2, TVectorPath::Avx512}) {
        if (!Supported(path)) continue;
        draw(path, other);
        // The abort makes the fuzzer stop and keep the input that caused it.
        if (other != baseline) std::abort();
    }
}

} // namespace

// Runs once before the first input, since the fonts and palette used later need the Qt application
// to exist. A platform already set in the environment is kept.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt holds a reference to this count, so it must live as long as the application. At 1, Qt
    // sees the program's name but none of the fuzzer's own options.
    static int qtArgc = 1;
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(qtArgc, *argv);
    (void)argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::int32_t ox = input.ConsumeIntegral<std::int32_t>();
    const std::int32_t oy = input.ConsumeIntegral<std::int32_t>();
    const TRegionTable regions = MakeRegions(input);

    TRecordingCanvas recording;
    recording.Height = input.ConsumeIntegralInRange<int>(0, 64);
    DrawMap(recording, regions, ox, oy);

    // Made once and not cleared between inputs, which is harmless because its pixels are never
    // compared.
    static QImage image(64, 48, QImage::Format_RGB32);
    static TImageCanvas canvas(image, ToQFont({"MS Sans Serif", -11}), QGuiApplication::palette());
    DrawMap(canvas, regions, ox, oy);

    DrawOnEveryPath(regions);
    return 0;
}
