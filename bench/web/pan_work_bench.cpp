// A pan step's own work on a map of 2 000 000 vertices, under node, in the
// same WebAssembly the page runs: DrawMap into a canvas that keeps nothing
// (the floor), and DrawMap into a draw list that follows the frame before
// (what a pan step records), against each other. Google Benchmark is not
// built for the web here, so this times medians itself.
//   node pan_work_bench.js
#include "frame/draw_list.h"
#include "frame/draw_target.h"
#include "render/draw_map.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Keeps nothing and measures text as 13 pixels high.
class TNothingKept final : public TDrawTarget {
public:
    void Polygon(std::span<const TPoint> points) override { sink_ += points.size(); }
    void Ellipse(std::int32_t x1, std::int32_t, std::int32_t, std::int32_t) override { sink_ += x1; }
    int TextHeight(std::string_view) override { return 13; }
    void TextOut(std::int32_t x, std::int32_t, std::string_view) override { sink_ += x; }
    TSurfaceRect Extent() const override { return {0, 0, 1920, 1080}; }
    void FillBackground(const TSurfaceRect&) override {}
    TSurfaceRect TextBounds(std::int32_t x, std::int32_t y, std::string_view, TBrushStyle) override
    {
        return {x, y, x + 60, y + 13};
    }
    TPixelSurface Rows() override { return {}; }
    void UseRows(const TPixelSurface*) override {}
    std::size_t sink_ = 0;
};

double MedianMilliseconds(const std::function<void()>& work, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

} // namespace

int main()
{
    TRegionTable regions(1);
    regions[0].X = 600;
    regions[0].Y = 500;
    for (int i = 0; i < 2'000'000; ++i) regions[0].Points.push_back({i % 2 ? 1150 : 550, 300 + i / 4000});
    TNothingKept nothing;
    TDrawList shown(nothing), list(nothing);
    DrawMap(shown, regions, 250, 250);
    std::int32_t offset = 250;
    const double floor = MedianMilliseconds([&] { DrawMap(nothing, regions, offset += 10, 250); }, 21);
    const double following = MedianMilliseconds(
        [&] {
            list.Follow(shown);
            DrawMap(list, regions, 260, 250);
            if (!list.FollowsAll()) std::puts("not a move");
        },
        21);
    std::printf("DrawMap keeping nothing (floor)   %7.2f ms\n", floor);
    std::printf("DrawMap into a following list     %7.2f ms  %.2fx the floor\n", following, following / floor);
}
