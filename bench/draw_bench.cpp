// The map renderer against the floor of the same work: filling the surface
// once (what every pan step does first), bare QPainter::drawPolygon calls
// over the same point arrays, and writing the pixels the polygons cover.
#include "frame/draw_list.h"
#include "qt/qt_font.h"
#include "raster/polygon_rasterizer.h"
#include "region/region_loader.h"
#include "render/draw_map.h"
#include "tests/support/image_canvas.h"
#include "tests/support/retained_image.h"
#include "tests/support/sample_map.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <random>

namespace {

const QSize SurfaceSize(1920, 1080);

// The window's font in device pixels of a screen `scale` times 96 dpi.
QFont WindowFont(qreal scale = 1)
{
    return ToQFont({"MS Sans Serif", -11}, scale);
}

// 23 star-shaped outlines of `vertices` vertices each, spread over the
// surface.
TRegionTable StarMap(int vertices)
{
    TRegionTable table(RegionCount);
    for (std::size_t i = 0; i < RegionCount; ++i) {
        TRegion& r = table[i];
        const double cx = 250 + 200 + 300.0 * static_cast<double>(i % 6);
        const double cy = 250 + 150 + 250.0 * static_cast<double>(i / 6);
        r.X = static_cast<std::int32_t>(cx);
        r.Y = static_cast<std::int32_t>(cy);
        r.Caption = TShortText("Region");
        for (int j = 0; j < vertices; ++j) {
            const double angle = 2 * M_PI * j / vertices;
            const double radius = 120 + 40 * std::sin(angle * 37);
            r.Points.push_back({static_cast<std::int32_t>(cx + radius * std::cos(angle)),
                                static_cast<std::int32_t>(cy + radius * std::sin(angle))});
        }
    }
    return table;
}

// The same outlines with noise: distinct vertices, every one a few pixels
// in or out from its neighbours, as digitised borders are.
TRegionTable NoisyStarMap(int vertices)
{
    TRegionTable table = StarMap(vertices);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(-4, 4);
    for (TRegion& r : table) {
        for (std::size_t j = 0; j < r.Points.size(); ++j) {
            TMapPoint& p = r.Points[j];
            p = {p.X + noise(random), p.Y + noise(random)};
            if (j > 0 && p == r.Points[j - 1]) ++p.X;
        }
    }
    return table;
}

const TRegionTable& LargeMap()
{
    static const TRegionTable regions = StarMap(100'000);
    return regions;
}

// 100 000 distinct vertices an outline.
const TRegionTable& NoisyMap()
{
    static const TRegionTable regions = NoisyStarMap(100'000);
    return regions;
}

std::vector<std::vector<TPoint>> ShiftedOutlines(const TRegionTable& regions)
{
    std::vector<std::vector<TPoint>> outlines;
    for (const TRegion& r : regions) {
        auto& points = outlines.emplace_back();
        for (const TMapPoint& p : r.Points) points.push_back({p.X - 250, p.Y - 250});
    }
    return outlines;
}

TPixelSurface Pixels(QImage& image)
{
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
}

// The surface at 96 dpi (scale 1) and at 192 dpi (scale 2: four times the pixels).
void BM_SurfaceFillFloor(benchmark::State& state)
{
    QImage image(SurfaceSize * static_cast<int>(state.range(0)), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(QColor(0xEF, 0xEF, 0xEF));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SurfaceFillFloor)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Draws the map onto a fresh surface-sized image, once per iteration, ending
// each drawing the way the end of a handled message does.
void DrawRepeatedly(benchmark::State& state, const TRegionTable& regions)
{
    QImage image(SurfaceSize, QImage::Format_RGB32);
    image.fill(Qt::gray);
    TImageCanvas canvas(image, WindowFont(), QApplication::palette());
    state.SetLabel(canvas.QtGlyphs.CaptionPath() == TCaptionPath::KeptInk ? "captions: kept ink"
                                                                          : "captions: Qt writes them");
    for (auto _ : state) {
        DrawMap(canvas, regions, 250, 250);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_DrawMapSample(benchmark::State& state)
{
    DrawRepeatedly(state, SampleMap());
}
BENCHMARK(BM_DrawMapSample)->Unit(benchmark::kMicrosecond);

// The map drawn again where it was, through the form's recording: DrawMap
// into the draw list, then the present that draws the list.
void BM_DrawMapSampleRecordedAndPresented(benchmark::State& state)
{
    TRetainedImage surface(SurfaceSize, WindowFont(), QApplication::palette());
    for (auto _ : state) {
        DrawMap(surface.Canvas(), SampleMap(), 250, 250);
        benchmark::DoNotOptimize(surface.Present());
    }
}
BENCHMARK(BM_DrawMapSampleRecordedAndPresented)->Unit(benchmark::kMicrosecond);

// A pan step as a key press makes it: Repaint, DrawMap, and the present.
void BM_PanStepSample(benchmark::State& state)
{
    const auto scale = static_cast<int>(state.range(0));
    TRetainedImage surface(SurfaceSize * scale, WindowFont(scale), QApplication::palette());
    std::int32_t offset = 250;
    for (auto _ : state) {
        surface.Clear();
        offset += 10;
        DrawMap(surface.Canvas(), SampleMap(), offset % 400, 250);
        benchmark::DoNotOptimize(surface.Image().constBits()); // ends the drawing, as the end of a key press does
    }
}
BENCHMARK(BM_PanStepSample)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The floor of a key press's own work on the detailed map: DrawMap into a
// canvas that keeps nothing.
class TNothingKept final : public TCanvas {
public:
    void Polygon(std::span<const TPoint> points) override { benchmark::DoNotOptimize(points.data()); }
    void Ellipse(std::int32_t x1, std::int32_t, std::int32_t, std::int32_t) override { benchmark::DoNotOptimize(x1); }
    int TextHeight(std::string_view) override { return 13; }
    void TextOut(std::int32_t x, std::int32_t, std::string_view text) override
    {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(text.data());
    }
};

void BM_DrawMapKeepingNothing100kNoisyFloor(benchmark::State& state)
{
    TNothingKept canvas;
    std::int32_t offset = 250;
    for (auto _ : state) {
        offset += 10;
        DrawMap(canvas, NoisyMap(), offset % 400, 250);
    }
}
BENCHMARK(BM_DrawMapKeepingNothing100kNoisyFloor)->Unit(benchmark::kMillisecond);

// The first frame, and the first pan step, which keeps the pixels the
// steps after it copy.
void DrawAndPanOnce(TRetainedImage& surface, const TRegionTable& regions)
{
    DrawMap(surface.Canvas(), regions, 250, 250);
    surface.Present();
    surface.Clear();
    DrawMap(surface.Canvas(), regions, 260, 250);
    surface.Present();
}

// A key press on the detailed map, as the form makes it: Repaint, DrawMap
// into the draw list, and the present. The map pans back and forth, as a
// and d in turn, so that it stays where it was drawn.
void PanRepeatedly(benchmark::State& state, const TRegionTable& regions)
{
    TRetainedImage surface(SurfaceSize, WindowFont(), QApplication::palette());
    DrawAndPanOnce(surface, regions);
    std::int32_t offset = 260;
    for (auto _ : state) {
        surface.Clear();
        offset = offset == 250 ? 260 : 250;
        DrawMap(surface.Canvas(), regions, offset, 250);
        benchmark::DoNotOptimize(surface.Present());
    }
}

void BM_PanStep100kNoisy(benchmark::State& state)
{
    PanRepeatedly(state, NoisyMap());
}
BENCHMARK(BM_PanStep100kNoisy)->Unit(benchmark::kMillisecond);

// The press on maps of 23 x 1 000 to 23 x 1 000 000 vertices, and its
// present alone, which should not grow with the map.
const TRegionTable& NoisyMapOf(int vertices)
{
    static std::map<int, TRegionTable> maps;
    auto found = maps.find(vertices);
    if (found == maps.end()) found = maps.emplace(vertices, NoisyStarMap(vertices)).first;
    return found->second;
}

void BM_PanStepNoisy(benchmark::State& state)
{
    PanRepeatedly(state, NoisyMapOf(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_PanStepNoisy)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_PanStepPresentNoisy(benchmark::State& state)
{
    const TRegionTable& regions = NoisyMapOf(static_cast<int>(state.range(0)));
    TRetainedImage surface(SurfaceSize, WindowFont(), QApplication::palette());
    DrawAndPanOnce(surface, regions);
    std::int32_t offset = 260;
    for (auto _ : state) {
        state.PauseTiming();
        surface.Clear();
        offset = offset == 250 ? 260 : 250;
        DrawMap(surface.Canvas(), regions, offset, 250);
        state.ResumeTiming();
        benchmark::DoNotOptimize(surface.Present());
    }
}
BENCHMARK(BM_PanStepPresentNoisy)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The first pan step on the detailed map, which reaches past the surface:
// the press that draws the picture the steps after it copy, the dearest.
void BM_FirstPanStep100kNoisy(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TRetainedImage surface(SurfaceSize, WindowFont(), QApplication::palette());
        DrawMap(surface.Canvas(), NoisyMap(), 250, 250);
        surface.Present();
        state.ResumeTiming();
        surface.Clear();
        DrawMap(surface.Canvas(), NoisyMap(), 260, 250);
        benchmark::DoNotOptimize(surface.Present());
    }
}
BENCHMARK(BM_FirstPanStep100kNoisy)->Unit(benchmark::kMillisecond);

// The first frame after the click on the detailed map: drawn in full.
void BM_FirstFrame100kNoisy(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TRetainedImage surface(SurfaceSize, WindowFont(), QApplication::palette());
        state.ResumeTiming();
        DrawMap(surface.Canvas(), NoisyMap(), 250, 250);
        benchmark::DoNotOptimize(surface.Present());
    }
}
BENCHMARK(BM_FirstFrame100kNoisy)->Unit(benchmark::kMillisecond);

// The sample map whose last region has N vertices, all but three of them
// (0, 0), as a count far beyond a file's lines gives: one pan step. The
// picture is the same for every N from 4 on (repeated vertices make no
// edge), so N = 4 is the floor of N = 20 000 000.
const TRegionTable& SampleMapWithFarVertices(std::size_t vertices)
{
    static std::map<std::size_t, TRegionTable> maps;
    auto found = maps.find(vertices);
    if (found == maps.end()) {
        TRegionTable table = SampleMap();
        TRegion& large = table.back();
        large.Points = {{500, 500}, {700, 500}, {700, 700}};
        large.Points.resize(vertices);
        found = maps.emplace(vertices, std::move(table)).first;
    }
    return found->second;
}

void BM_PanStepFarVertices(benchmark::State& state)
{
    const TRegionTable& regions = SampleMapWithFarVertices(static_cast<std::size_t>(state.range(0)));
    TRetainedImage surface(SurfaceSize, WindowFont(), QApplication::palette());
    std::int32_t offset = 250;
    for (auto _ : state) {
        surface.Clear();
        offset += 10;
        DrawMap(surface.Canvas(), regions, offset % 400, 250);
        benchmark::DoNotOptimize(surface.Image().constBits());
    }
}
BENCHMARK(BM_PanStepFarVertices)->Arg(4)->Arg(20'000'000)->Unit(benchmark::kMicrosecond);

void BM_DrawMap100k(benchmark::State& state)
{
    DrawRepeatedly(state, LargeMap());
}
BENCHMARK(BM_DrawMap100k)->Unit(benchmark::kMillisecond);

void BareDrawPolygons(benchmark::State& state, const TRegionTable& regions)
{
    QImage image(SurfaceSize, QImage::Format_RGB32);
    image.fill(Qt::gray);
    std::vector<std::vector<QPoint>> polygons;
    for (const auto& outline : ShiftedOutlines(regions)) {
        auto& points = polygons.emplace_back();
        for (const TPoint p : outline) points.emplace_back(p.X, p.Y);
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

void BM_BareDrawPolygon100kFloor(benchmark::State& state)
{
    BareDrawPolygons(state, LargeMap());
}
BENCHMARK(BM_BareDrawPolygon100kFloor)->Unit(benchmark::kMillisecond);

void BM_DrawMap100kNoisy(benchmark::State& state)
{
    DrawRepeatedly(state, NoisyMap());
}
BENCHMARK(BM_DrawMap100kNoisy)->Unit(benchmark::kMillisecond);

// What a key press costs on the detailed map before any pixel is drawn:
// DrawMap into the draw list, to be compared with drawing it.
void BM_RecordDrawMap100kNoisy(benchmark::State& state)
{
    QImage image(SurfaceSize, QImage::Format_RGB32);
    TImageCanvas measure(image, WindowFont(), QApplication::palette());
    TDrawList list(measure);
    for (auto _ : state) {
        list.Clear();
        DrawMap(list, NoisyMap(), 250, 250);
        benchmark::DoNotOptimize(list.Bounds());
    }
}
BENCHMARK(BM_RecordDrawMap100kNoisy)->Unit(benchmark::kMillisecond);

// The same while the list follows the frame before, moved: the recording a
// pan step makes, which compares instead of keeping.
void BM_RecordFollowingDrawMap100kNoisy(benchmark::State& state)
{
    QImage image(SurfaceSize, QImage::Format_RGB32);
    TImageCanvas measure(image, WindowFont(), QApplication::palette());
    TDrawList shown(measure), list(measure);
    DrawMap(shown, NoisyMap(), 250, 250);
    for (auto _ : state) {
        list.Follow(shown);
        DrawMap(list, NoisyMap(), 260, 250);
        benchmark::DoNotOptimize(list.FollowsAll());
    }
}
BENCHMARK(BM_RecordFollowingDrawMap100kNoisy)->Unit(benchmark::kMillisecond);

void BM_BareDrawPolygon100kNoisyFloor(benchmark::State& state)
{
    BareDrawPolygons(state, NoisyMap());
}
BENCHMARK(BM_BareDrawPolygon100kNoisyFloor)->Unit(benchmark::kMillisecond);

void BM_BareDrawPolygonSampleFloor(benchmark::State& state)
{
    BareDrawPolygons(state, SampleMap());
}
BENCHMARK(BM_BareDrawPolygonSampleFloor)->Unit(benchmark::kMicrosecond);

// The rasterizer alone on the given map, on one vector path.
void RasterizeRepeatedly(benchmark::State& state, const TRegionTable& regions)
{
    const auto path = static_cast<TVectorPath>(state.range(0));
    if (!Supported(path)) {
        state.SkipWithError("vector path not supported here");
        return;
    }
    QImage image(SurfaceSize, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const auto outlines = ShiftedOutlines(regions);
    TPolygonRasterizer rasterizer(path);
    for (auto _ : state) {
        for (const auto& outline : outlines) rasterizer.Draw(Pixels(image), outline, 0xFFFFFFFF, 0xFF000000);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_RasterizeSample(benchmark::State& state)
{
    RasterizeRepeatedly(state, SampleMap());
}
BENCHMARK(BM_RasterizeSample)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_Rasterize100k(benchmark::State& state)
{
    RasterizeRepeatedly(state, LargeMap());
}
BENCHMARK(BM_Rasterize100k)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Rasterize100kNoisy(benchmark::State& state)
{
    RasterizeRepeatedly(state, NoisyMap());
}
BENCHMARK(BM_Rasterize100kNoisy)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One outline of `vertices` vertices zig-zagging over a square of `side`
// pixels: from its top edge to its bottom edge and back, a column further
// every so many vertices, as a survey's hatching would.
TRegionTable ZigZagMap(std::int64_t vertices, std::int32_t side)
{
    TRegionTable table(RegionCount);
    TRegion& r = table[0];
    r.X = 550;
    r.Y = 550;
    r.Points.reserve(static_cast<std::size_t>(vertices));
    for (std::int64_t j = 0; j < vertices; ++j)
        r.Points.push_back({static_cast<std::int32_t>(300 + j * side / vertices), j % 2 == 0 ? 300 : 300 + side});
    return table;
}

const TRegionTable& ZigZag31M()
{
    static const TRegionTable regions = ZigZagMap(31'000'000, 500);
    return regions;
}

void BM_RasterizeZigZag(benchmark::State& state)
{
    RasterizeRepeatedly(state, ZigZag31M());
}
BENCHMARK(BM_RasterizeZigZag)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// The floor of the zig-zag's drawing: each vertex read once, and the
// square's pixels written once.
void BM_RasterizeZigZagFloor(benchmark::State& state)
{
    const auto outlines = ShiftedOutlines(ZigZag31M());
    QImage image(SurfaceSize, QImage::Format_RGB32);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const TPoint p : outlines[0]) sum += p.X ^ p.Y;
        benchmark::DoNotOptimize(sum);
        for (int y = 50; y <= 550; ++y)
            std::fill_n(reinterpret_cast<std::uint32_t*>(image.scanLine(y)) + 50, 501, 0xFFFFFFFFu);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RasterizeZigZagFloor)->Unit(benchmark::kMillisecond);

// Writing as many pixels as the sample polygons cover, in one run.
void BM_SampleCoveredMemsetFloor(benchmark::State& state)
{
    QImage image(SurfaceSize, QImage::Format_RGB32);
    image.fill(0);
    TPolygonRasterizer rasterizer;
    for (const auto& outline : ShiftedOutlines(SampleMap())) rasterizer.Draw(Pixels(image), outline, 1, 1);
    std::size_t covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) covered += image.pixel(x, y) != 0xFF000000;
    std::vector<std::uint32_t> pixels(covered);
    state.counters["pixels"] = static_cast<double>(covered);
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), 0xFFFFFFFF);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_SampleCoveredMemsetFloor)->Unit(benchmark::kMicrosecond);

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

// The same maps drawn in full, as a pan step draws them when the picture
// kept of them does not reach where the map now lies: a walk over every
// vertex, the floor of such a step.
void BM_DrawMapFarVertices(benchmark::State& state)
{
    DrawRepeatedly(state, SampleMapWithFarVertices(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_DrawMapFarVertices)->Arg(4)->Arg(20'000'000)->Unit(benchmark::kMicrosecond);
