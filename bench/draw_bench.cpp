// The map renderer against the floor of the same work: filling the surface
// once (what every pan step does first), and bare QPainter::drawPolygon
// calls over the same point arrays.
#include "draw_map.h"
#include "font_description.h"
#include "image_canvas.h"
#include "region_loader.h"
#include "retained_surface.h"
#include "temp_dir.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

const QSize SurfaceSize(1920, 1080);

QFont WindowFont()
{
    return ToQFont({"MS Sans Serif", -11});
}

const TRegionTable& SampleMap()
{
    static const TRegionTable regions = [] {
        TRegionTable table;
        const TCurrentDirectory inSample(SAMPLE_MAP_DIR);
        LoadRegions(table);
        return table;
    }();
    return regions;
}

// 23 star-shaped outlines of 100 000 vertices each, spread over the surface.
const TRegionTable& LargeMap()
{
    static const TRegionTable regions = [] {
        TRegionTable table(RegionCount);
        for (std::size_t i = 0; i < RegionCount; ++i) {
            TRegion& r = table[i];
            const double cx = 250 + 200 + 300.0 * static_cast<double>(i % 6);
            const double cy = 250 + 150 + 250.0 * static_cast<double>(i / 6);
            r.X = static_cast<std::int32_t>(cx);
            r.Y = static_cast<std::int32_t>(cy);
            r.Caption = TShortText("Region");
            for (int j = 0; j < 100'000; ++j) {
                const double angle = 2 * M_PI * j / 100'000;
                const double radius = 120 + 40 * std::sin(angle * 37);
                r.Points.push_back({static_cast<std::int32_t>(cx + radius * std::cos(angle)),
                                    static_cast<std::int32_t>(cy + radius * std::sin(angle))});
            }
        }
        return table;
    }();
    return regions;
}

void BM_SurfaceFillFloor(benchmark::State& state)
{
    QImage image(SurfaceSize, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(QColor(0xEF, 0xEF, 0xEF));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SurfaceFillFloor)->Unit(benchmark::kMicrosecond);

// Draws the map onto a fresh surface-sized image, once per iteration, ending
// each drawing the way the end of a handled message does.
void DrawRepeatedly(benchmark::State& state, const TRegionTable& regions)
{
    QImage image(SurfaceSize, QImage::Format_RGB32);
    image.fill(Qt::gray);
    TImageCanvas canvas(image, WindowFont(), QApplication::palette());
    for (auto _ : state) {
        DrawMap(canvas, regions, 250, 250);
        canvas.Release();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_DrawMapSample(benchmark::State& state)
{
    DrawRepeatedly(state, SampleMap());
}
BENCHMARK(BM_DrawMapSample)->Unit(benchmark::kMicrosecond);

void BM_PanStepSample(benchmark::State& state)
{
    TRetainedSurface surface(SurfaceSize, WindowFont(), QApplication::palette());
    std::int32_t offset = 250;
    for (auto _ : state) {
        surface.Clear();
        offset += 10;
        DrawMap(surface.Canvas(), SampleMap(), offset % 400, 250);
        benchmark::DoNotOptimize(surface.Image().constBits()); // ends the drawing, as the end of a key press does
    }
}
BENCHMARK(BM_PanStepSample)->Unit(benchmark::kMicrosecond);

void BM_DrawMap100k(benchmark::State& state)
{
    DrawRepeatedly(state, LargeMap());
}
BENCHMARK(BM_DrawMap100k)->Unit(benchmark::kMillisecond);

void BM_BareDrawPolygon100kFloor(benchmark::State& state)
{
    QImage image(SurfaceSize, QImage::Format_RGB32);
    image.fill(Qt::gray);
    std::vector<std::vector<QPoint>> polygons;
    for (const TRegion& r : LargeMap()) {
        auto& points = polygons.emplace_back();
        for (const TMapPoint& p : r.Points) points.emplace_back(p.X - 250, p.Y - 250);
    }
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::white);
        for (const auto& points : polygons)
            painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BareDrawPolygon100kFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
