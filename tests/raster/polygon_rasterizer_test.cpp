// The rasterizer against QPainter, its vector paths against each other, and
// its one exact rule under panning.
#include "raster/polygon_rasterizer.h"
#include "region/region_loader.h"
#include "tests/support/temp_dir.h"
#include "tests/support/thread_cpu_time.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>
#include <string>

namespace {

// The top byte is set in all three colours because a Format_RGB32 pixel is stored as 0xFFRRGGBB.
// At() can thus compare whole 32-bit words.
constexpr std::uint32_t Background = 0xFF808080;
constexpr std::uint32_t White = 0xFFFFFFFF;
constexpr std::uint32_t Black = 0xFF000000;
const QSize Size(1024, 768);

using TPolygon = std::vector<TPoint>;

struct TShape {
    std::string Name;
    std::vector<TPolygon> Polygons;
};

// The sums are plain 32-bit additions, so the caller must leave enough room for the step at the
// ends of the range.
TPolygon Shifted(const TPolygon& polygon, std::int32_t dx, std::int32_t dy)
{
    TPolygon moved;
    for (const TPoint p : polygon) moved.push_back({p.X + dx, p.Y + dy});
    return moved;
}

// LoadRegions takes the files from the current directory, so the directory is switched before the
// call. Taking 250 off both coordinates moves the map towards the surface's origin.
std::vector<TPolygon> SampleMap()
{
    TRegionTable regions;
    const TCurrentDirectory inSample(SAMPLE_MAP_DIR);
    LoadRegions(regions);
    std::vector<TPolygon> polygons;
    for (const TRegion& r : regions) {
        TPolygon& polygon = polygons.emplace_back();
        for (const TMapPoint& p : r.Points) polygon.push_back({p.X - 250, p.Y - 250});
    }
    return polygons;
}

// With a spread of 400 the vertices lie from -400 to 1424 across and from -400 to 1168 down, so
// many edges cross the border of the surface. A spread of 0 adds no such margin.
std::vector<TPolygon> RandomPolygons(unsigned seed, int count, int spread)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> x(-spread, Size.width() + spread), y(-spread, Size.height() + spread);
    std::uniform_int_distribution<int> vertices(3, 12);
    std::vector<TPolygon> polygons(static_cast<std::size_t>(count));
    for (TPolygon& polygon : polygons)
        for (int k = vertices(random); k > 0; --k) polygon.push_back({x(random), y(random)});
    return polygons;
}

// A walk of one-pixel steps, as detailed outlines are.
TPolygon PixelWalk(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> step(-1, 1);
    TPolygon walk{{500, 400}};
    // Both steps can be 0, which repeats a vertex, so edges of zero length are drawn too. The
    // braces make x draw its random number before y, keeping the walk the same for a given seed.
    for (int k = 0; k < 3000; ++k) walk.push_back({walk.back().X + step(random), walk.back().Y + step(random)});
    return walk;
}

// Hatching: from the top edge to the bottom edge of a box and back, `times`
// times a column, then a column further, `columns` columns `spacing` apart.
// Every column is run an odd number of times, so any `times` fills alike.
TPolygon ZigZag(TPoint origin, int columns, int spacing, int height, int times)
{
    TPolygon zigZag;
    for (int c = 0; c < columns; ++c)
        for (int k = 0; k < times; ++k) {
            zigZag.push_back({origin.X + c * spacing, origin.Y});
            zigZag.push_back({origin.X + c * spacing, origin.Y + height});
        }
    return zigZag;
}

// `polygon`'s outline run through `times` times in one polygon.
TPolygon Traced(const TPolygon& polygon, int times)
{
    TPolygon traced;
    for (int k = 0; k < times; ++k) traced.insert(traced.end(), polygon.begin(), polygon.end());
    return traced;
}

const std::vector<TShape>& ShapesWithinTheSurface()
{
    static const std::vector<TShape> shapes{
        {"sample map", SampleMap()},
        {"pentagram", {{{200, 20}, {259, 201}, {105, 89}, {295, 89}, {141, 201}}}},
        {"bow tie", {{{100, 100}, {300, 300}, {300, 100}, {100, 300}}}},
        {"one point", {{{50, 60}}}},
        {"two points", {{{10, 10}, {500, 77}}}},
        {"zero area", {{{10, 400}, {300, 400}, {600, 400}}, {{700, 10}, {700, 700}}}},
        {"the whole surface", {{{0, 0}, {1023, 0}, {1023, 767}, {0, 767}}}},
        {"random", RandomPolygons(1, 200, 0)},
        {"pixel walks", {PixelWalk(2), PixelWalk(3)}},
        {"zig-zag", {ZigZag({100, 100}, 40, 7, 300, 3)}},
        // More long edges than the rasterizer looks back on: each traced again long after.
        {"random, traced twice", {Traced(RandomPolygons(5, 1, 0)[0], 2), Traced(RandomPolygons(6, 1, 0)[0], 3)}},
        {"many long edges, traced twice", {Traced(ZigZag({50, 50}, 450, 2, 600, 1), 2)}},
    };
    return shapes;
}

constexpr auto Max = std::numeric_limits<std::int32_t>::max();
constexpr auto Min = std::numeric_limits<std::int32_t>::min();

// A triangle whose far corners lie at the ends of the range (less `room`);
// its left edge crosses the surface as the line x = 100.
TPolygon HugeTriangle(std::int32_t room)
{
    // With room 0 the corners are (100, Min), (Max, 0) and (100, Max), so the vertical edge is as
    // tall as the 32-bit range allows. The two slanted edges pass far above and below the surface,
    // leaving it all inside to the right of x = 100.
    return {{100, Min + room}, {Max - room, 0}, {100, Max - room}};
}

// Polygons reaching past every edge of the surface, some nearly to the ends
// of the coordinate range: room enough to pan them without wrapping round.
const std::vector<TShape>& ShapesPastTheEdges()
{
    constexpr std::int32_t Room = 16;
    static const std::vector<TShape> shapes{
        {"random, past the edges", RandomPolygons(4, 200, 400)},
        {"huge triangle", {HugeTriangle(Room)}},
        {"far edges", {{{Min + Room, 300}, {500, Min + Room}, {Max - Room, 400}, {600, Max - Room}, {-5, 700}}}},
        {"long thin", {{{-100000, 380}, {1000000, 390}, {1000000, 391}, {-100000, 381}}}},
        {"zig-zag past the edges", {ZigZag({-300, -200}, 200, 9, 1200, 4)}},
    };
    return shapes;
}

QImage Blank()
{
    QImage image(Size, QImage::Format_RGB32);
    image.fill(Background);
    return image;
}

// The surface borrows the image's memory, so the image must outlive it. The stride is counted in
// pixels, hence the division of the row's bytes by 4.
TPixelSurface Surface(QImage& image)
{
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(), image.bytesPerLine() / 4};
}

// One rasterizer draws the whole list in order, so later polygons cover earlier ones and anything
// it keeps from one call to the next is put to use as well.
QImage Rasterized(const std::vector<TPolygon>& polygons, TVectorPath path = BestVectorPath())
{
    QImage image = Blank();
    TPolygonRasterizer rasterizer(path);
    for (const TPolygon& polygon : polygons) rasterizer.Draw(Surface(image), polygon, White, Black);
    return image;
}

QImage Painted(const std::vector<TPolygon>& polygons)
{
    QImage image = Blank();
    QPainter painter(&image);
    // A pen of width 0 is cosmetic, one pixel wide whatever the transform. Antialiasing is left
    // off, so the painting holds no blended colours and can be compared by exact value.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    for (const TPolygon& polygon : polygons) {
        std::vector<QPoint> points;
        for (const TPoint p : polygon) points.emplace_back(p.X, p.Y);
        painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
    }
    return image;
}

std::uint32_t At(const QImage& image, int x, int y)
{
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y))[x];
}

// Whether a pixel of `colour` lies within `reach` pixels of (x, y).
bool Near(const QImage& image, int x, int y, int reach, std::uint32_t colour)
{
    // The bounds are cut to the image, so pixels at its border can be asked about too.
    for (int v = std::max(0, y - reach); v <= std::min(image.height() - 1, y + reach); ++v)
        for (int u = std::max(0, x - reach); u <= std::min(image.width() - 1, x + reach); ++u)
            if (At(image, u, v) == colour) return true;
    return false;
}

struct TComparison {
    int Differing = 0;         // pixels of another colour
    int InteriorDiffering = 0; // of those, pixels not next to an outline in either image
    int OutlineMissing = 0;    // QPainter's outline pixels with none of ours within one pixel
};

// The two rasterizers may round an outline to neighbouring pixels, so a difference within one
// pixel of black in either image counts as Differing but not as InteriorDiffering. A difference
// further off means that a fill went wrong.
TComparison Compare(const QImage& ours, const QImage& qt)
{
    TComparison result;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            if (At(qt, x, y) == Black && !Near(ours, x, y, 1, Black)) ++result.OutlineMissing;
            if (At(ours, x, y) == At(qt, x, y)) continue;
            ++result.Differing;
            if (!Near(ours, x, y, 1, Black) && !Near(qt, x, y, 1, Black)) ++result.InteriorDiffering;
        }
    return result;
}

TEST(PolygonRasterizer, FillsAsQPainterDoesAndOutlinesWhereItDoes)
{
    for (const TShape& shape : ShapesWithinTheSurface()) {
        // Painted once for each shape, since the reference does not depend on the vector path.
        const QImage painted = Painted(shape.Polygons);
        for (const TVectorPath path : {TVectorPath::Baseline, TVectorPath::Avx2, TVectorPath::Avx512}) {
            // A path this processor does not support is passed over, because its instructions
            // could not run here.
            if (!Supported(path)) continue;
            const TComparison c = Compare(Rasterized(shape.Polygons, path), painted);
            EXPECT_EQ(c.InteriorDiffering, 0) << shape.Name << ", path " << static_cast<int>(path);
            EXPECT_EQ(c.OutlineMissing, 0) << shape.Name << ", path " << static_cast<int>(path);
            if (path == TVectorPath::Baseline)
                std::cout << shape.Name << ": " << c.Differing << " pixels differ from QPainter\n";
        }
    }
}

TEST(PolygonRasterizer, EveryVectorPathDrawsTheSamePixels)
{
    for (const auto* shapes : {&ShapesWithinTheSurface(), &ShapesPastTheEdges()})
        for (const TShape& shape : *shapes) {
            // The baseline is the reference for exact equality, with no tolerance at outlines.
            // Shapes past the edges can be included because QPainter plays no part in this test.
            const QImage baseline = Rasterized(shape.Polygons, TVectorPath::Baseline);
            for (const TVectorPath path : {TVectorPath::Avx2, TVectorPath::Avx512}) {
                if (!Supported(path)) {
                    std::cout << "vector path " << static_cast<int>(path) << " is not supported here\n";
                    continue;
                }
                EXPECT_EQ(Rasterized(shape.Polygons, path), baseline)
                    << shape.Name << ", path " << static_cast<int>(path);
            }
        }
}

// Drawn 10 pixels further along an axis, every polygon is its drawing moved
// by exactly those 10 pixels, wherever it lies.
TEST(PolygonRasterizer, PanningMovesEveryPixelByThePanStep)
{
    struct Pan {
        std::int32_t dx, dy;
    };
    for (const TShape& shape : ShapesPastTheEdges()) {
        const QImage still = Rasterized(shape.Polygons);
        for (const Pan pan : {Pan{10, 0}, Pan{-10, 0}, Pan{0, 10}, Pan{0, -10}}) {
            std::vector<TPolygon> moved;
            for (const TPolygon& polygon : shape.Polygons) moved.push_back(Shifted(polygon, pan.dx, pan.dy));
            const QImage panned = Rasterized(moved);
            int differing = 0;
            // Only the part both images show is compared. For a pan of 10 to the right, x runs
            // from 10 to 1023 and is matched with 0 to 1013 in the still image; for 10 to the
            // left, 0 to 1013 is matched with 10 to 1023. The strip that has just come into view
            // has no counterpart.
            for (int y = std::max(0, pan.dy); y < Size.height() + std::min(0, pan.dy); ++y)
                for (int x = std::max(0, pan.dx); x < Size.width() + std::min(0, pan.dx); ++x)
                    differing += At(panned, x, y) != At(still, x - pan.dx, y - pan.dy);
            EXPECT_EQ(differing, 0) << shape.Name << " moved by " << pan.dx << ", " << pan.dy;
        }
    }
}

// The thread's processor time that drawing `polygons` takes.
std::chrono::nanoseconds TimeToDraw(const std::vector<TPolygon>& polygons)
{
    const auto start = ThreadCpuTime();
    Rasterized(polygons);
    return ThreadCpuTime() - start;
}

// An outline that runs back and forth over the same lines costs its
// distinct edges: a zig-zag of 6 000 000 vertices over a box, each column
// run 30 000 times, draws what the same columns run once draw, in about
// the time of a zig-zag as long that is one row high.
TEST(PolygonRasterizer, ZigZagRunManyTimesDrawsAsRunOnceAndQuickly)
{
    const TPolygon once = ZigZag({200, 50}, 100, 5, 700, 1);
    const TPolygon many = ZigZag({200, 50}, 100, 5, 700, 30000);
    const auto start = ThreadCpuTime();
    const QImage drawn = Rasterized({many});
    const auto tall = ThreadCpuTime() - start;
    EXPECT_EQ(drawn, Rasterized({once}));
    EXPECT_EQ(At(drawn, 202, 300), White); // inside a column's fill
    // Each of its edges' 700 rows walked would take a hundred times as long.
    const auto flat = TimeToDraw({ZigZag({200, 50}, 100, 5, 1, 30000)});
    EXPECT_LT(tall, 10 * flat) << "flat " << flat.count() << " ns";
}

TEST(PolygonRasterizer, HugeCoordinatesFillExactlyAndQuickly)
{
    const auto start = ThreadCpuTime();
    // The outline runs along the ends of the 32-bit range, far outside the surface, so what
    // remains to be seen is the fill: white everywhere.
    const QImage square = Rasterized({{{Min, Min}, {Max, Min}, {Max, Max}, {Min, Max}}});
    EXPECT_EQ(square, [] {
        QImage white = Blank();
        white.fill(White);
        return white;
    }());
    const QImage triangle = Rasterized({HugeTriangle(0)});
    // The first, a middle and the last row. In each the vertical edge must give one black pixel at
    // x = 100, with background to its left and fill up to the right border.
    for (const int y : {0, 383, 767}) {
        EXPECT_EQ(At(triangle, 99, y), Background) << y;
        EXPECT_EQ(At(triangle, 100, y), Black) << y;
        EXPECT_EQ(At(triangle, 101, y), White) << y;
        EXPECT_EQ(At(triangle, 1023, y), White) << y;
    }
    // Index 2 is the shape named "far edges", so reordering that list would change the work timed
    // here.
    for (int k = 0; k < 10; ++k) Rasterized(ShapesPastTheEdges()[2].Polygons);
    // Milliseconds each, a second in a sanitizer build; work that grew with
    // the coordinates' size would take hours.
    EXPECT_LT(ThreadCpuTime() - start, std::chrono::seconds(10));
}

} // namespace
