// The Windows program's pan step: clearing the retained bitmap and drawing
// the map with the pixel canvas and GDI's glyphs, at once and as the form
// does it (recorded, then presented touching only the old and new map),
// against the floor of the same work, GDI's bare clear of the bitmap. Run it in the sample map's folder. Google
// Benchmark is not built for Windows here, so this times medians itself.
#include "frame/retained_frame.h"
#include "region/region_loader.h"
#include "render/draw_map.h"
#include "tests/support/dib_canvas.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double MedianMicroseconds(const std::function<void()>& work, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        GdiFlush();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

} // namespace

int main()
{
    TRegionTable regions;
    LoadRegions(regions);
    TDibCanvas canvas({1920, 1080}, GetSysColor(COLOR_BTNFACE));
    TDibSurface& surface = canvas.Surface;
    constexpr int Runs = 200;
    std::int32_t offset = 250;
    const RECT all{0, 0, 1920, 1080};
    const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    const double clear = MedianMicroseconds([&] { FillRect(surface.Dc(), &all, face); }, Runs);
    const double pan = MedianMicroseconds(
        [&] {
            ClearToBackground(surface);
            offset = offset == 250 ? 260 : 250; // a and d in turn: the map stays in view
            DrawMap(canvas, regions, offset, 250);
        },
        Runs);
    TRetainedFrame frame(canvas);
    const double recordedPan = MedianMicroseconds(
        [&] {
            frame.Clear();
            offset = offset == 250 ? 260 : 250;
            DrawMap(frame.Canvas(), regions, offset, 250);
            frame.Present();
        },
        Runs);
    const double draw = MedianMicroseconds([&] { DrawMap(canvas, regions, 250, 250); }, Runs);
    std::printf("GdiClear (floor, 1920 x 1080)  %8.1f us\n", clear);
    std::printf("GdiDrawMapSample              %8.1f us  %.2fx the clear\n", draw, draw / clear);
    std::printf("GdiPanStepSample (clear+draw) %8.1f us  %.2fx the clear\n", pan, pan / clear);
    std::printf("GdiPanStepSample, recorded    %8.1f us  %.2fx the clear\n", recordedPan, recordedPan / clear);
}
