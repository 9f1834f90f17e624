#include "frame/retained_frame.h"
#include "render/draw_map.h"
#include "tests/support/grid_target.h"
#include "tests/support/surface_rect_contains.h"
#include "tests/support/unreadable_pages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <vector>

// Every allocation of this test program is counted, so that a test can
// tell that a frame allocated nothing.
namespace {
std::atomic<std::size_t> Allocations{0};
}

// None of the three is inlined or cloned: a checker that replaces the
// allocation functions (valgrind's memcheck) then sees every new and
// delete as calls, and pairs them.
#if defined(__clang__)
#define NOT_INLINED __attribute__((noinline))
#else
#define NOT_INLINED __attribute__((noipa))
#endif
NOT_INLINED void* operator new(std::size_t size)
{
    ++Allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
NOT_INLINED void operator delete(void* p) noexcept
{
    std::free(p);
}
NOT_INLINED void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

bool WithinDamage(const TGridTarget& grid, const TRetainedFrame::TDamage& damage)
{
    for (int y = 0; y < TGridTarget::Height; ++y)
        for (int x = 0; x < TGridTarget::Width; ++x)
            if (grid.Written[static_cast<std::size_t>(y * TGridTarget::Width + x)] && !Contains(damage.Cleared, x, y) &&
                !Contains(damage.Drawn, x, y))
                return false;
    return true;
}

constexpr std::uint32_t Sentinel = 0xDEADBEEF;

bool InDamage(const TRetainedFrame::TDamage& damage, int x, int y)
{
    return Contains(damage.Cleared, x, y) || Contains(damage.Drawn, x, y);
}

// Presents, with every pixel outside what the present is to change set to
// a value nothing draws: none of them may change. Those pixels get their
// values back afterwards.
testing::AssertionResult PresentWritesOnlyItsDamage(TRetainedFrame& frame, TGridTarget& grid)
{
    const TRetainedFrame::TDamage damage = frame.PendingDamage();
    const std::vector<std::uint32_t> before = grid.Pixels;
    for (int y = 0; y < TGridTarget::Height; ++y)
        for (int x = 0; x < TGridTarget::Width; ++x)
            if (!InDamage(damage, x, y)) grid.Pixels[static_cast<std::size_t>(y * TGridTarget::Width + x)] = Sentinel;
    const TRetainedFrame::TDamage presented = frame.Present();
    if (presented.Cleared != damage.Cleared || presented.Drawn != damage.Drawn)
        return testing::AssertionFailure() << "the present changed other areas than it said it would";
    for (int y = 0; y < TGridTarget::Height; ++y)
        for (int x = 0; x < TGridTarget::Width; ++x) {
            const auto i = static_cast<std::size_t>(y * TGridTarget::Width + x);
            if (InDamage(damage, x, y)) continue;
            if (grid.Pixels[i] != Sentinel) return testing::AssertionFailure() << "wrote " << x << "," << y;
            grid.Pixels[i] = before[i];
        }
    return testing::AssertionSuccess();
}

// One call of a random handler sequence, made on a canvas; Repaint and
// present are the caller's.
void RandomDrawing(std::mt19937& random, TCanvas& canvas)
{
    // Outlines held as a region table holds them, drawn less an offset.
    static const std::vector<TMapPoint> outlines[] = {
        {{3, 3}}, {{0, 0}, {30, 5}}, {{-8, 2}, {40, 9}, {12, 60}, {5, 5}}};
    std::uniform_int_distribution<int> coordinate(-20, 84), kind(0, 2), colour(0, 2), offset(-30, 30), call(0, 3);
    const TColor colours[] = {clWhite, clRed, clBlack};
    canvas.Brush.SetColor(colours[colour(random)]);
    if (kind(random) == 0) canvas.Brush.SetStyle(bsClear);
    switch (call(random)) {
    case 3: {
        std::vector<TPoint> shifted;
        const int ox = offset(random);
        const int oy = offset(random);
        canvas.ShiftedPolygon(outlines[colour(random)], ox, oy, shifted);
        break;
    }
    case 0: {
        std::vector<TPoint> points(static_cast<std::size_t>(1 + colour(random)));
        for (TPoint& p : points) p = {coordinate(random), coordinate(random)};
        canvas.Polygon(points);
        break;
    }
    case 1: {
        const int x = coordinate(random), y = coordinate(random);
        canvas.Ellipse(x, y, x + colour(random) * 5, y + colour(random) * 4);
        break;
    }
    default:
        canvas.TextOut(coordinate(random), coordinate(random), std::string(1 + colour(random), 'a' + kind(random)));
    }
}

TEST(RetainedFrame, APresentAtAnyPointGivesWhatDrawingAtOnceGives)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        TGridTarget retained, atOnce;
        TRetainedFrame frame(retained);
        std::uniform_int_distribution<int> step(0, 9);
        for (int i = 0; i < 60; ++i) {
            const int s = step(random);
            if (s == 0) {
                frame.Clear();
                atOnce.FillBackground(atOnce.Extent());
            } else if (s == 1) {
                const TSurfaceRect area{5, 5, 30, 20};
                frame.ClearArea(area);
                atOnce.FillBackground(area);
            } else if (s == 2) {
                retained.ForgetWrites();
                const TRetainedFrame::TDamage damage = frame.Present();
                ASSERT_EQ(retained.Pixels, atOnce.Pixels) << "seed " << seed << ", step " << i;
                ASSERT_TRUE(WithinDamage(retained, damage)) << "seed " << seed << ", step " << i;
            } else {
                std::mt19937 same = random;
                RandomDrawing(random, frame.Canvas());
                RandomDrawing(same, atOnce);
            }
        }
    }
}

// Pans by any vector, across every edge of the surface and past the 32-bit
// wrap, mixed with frames that are no move (a changed point or caption, a
// new font or background, drawing on top): a present at any point gives
// what drawing each call at once gives, and writes nothing but what it
// says it changes.
TEST(RetainedFrame, PansMixedWithOtherChangesGiveWhatDrawingAtOnceGives)
{
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        TGridTarget retained, atOnce;
        TRetainedFrame frame(retained);
        std::int32_t ox = 0, oy = 0;
        std::uniform_int_distribution<int> step(0, 11), pan(-90, 90), near(0, 40);
        const auto clearAndDraw = [&](int variant) {
            frame.Clear();
            atOnce.FillBackground(atOnce.Extent());
            DrawSmallMap(frame.Canvas(), ox, oy, variant);
            DrawSmallMap(atOnce, ox, oy, variant);
        };
        for (int i = 0; i < 50; ++i) {
            switch (step(random)) {
            case 0:
            case 1:
            case 2:
            case 3: // a pan by any vector, wrapping as the program's offsets do
                ox =
                    static_cast<std::int32_t>(static_cast<std::uint32_t>(ox) + static_cast<std::uint32_t>(pan(random)));
                oy =
                    static_cast<std::int32_t>(static_cast<std::uint32_t>(oy) + static_cast<std::uint32_t>(pan(random)));
                clearAndDraw(0);
                break;
            case 4: // to where the next pans cross the 32-bit wrap
                ox = static_cast<std::int32_t>(static_cast<std::uint32_t>(Min) +
                                               static_cast<std::uint32_t>(near(random)) - 20U);
                oy = near(random) - 20;
                clearAndDraw(0);
                break;
            case 5: clearAndDraw(1 + static_cast<int>(random() % 2)); break;
            case 6: // a new background, once what was drawn before is presented, as the form does
                ASSERT_TRUE(PresentWritesOnlyItsDamage(frame, retained)) << "seed " << seed << ", step " << i;
                frame.HoldWhole();
                retained.background = atOnce.background = random() & 0xFF;
                break;
            case 7: // a new font, or another change the drawing depends on
                ASSERT_TRUE(PresentWritesOnlyItsDamage(frame, retained)) << "seed " << seed << ", step " << i;
                retained.glyphWidth = atOnce.glyphWidth = 1 + static_cast<int>(random() % 3);
                frame.SurfaceChanged();
                break;
            case 8: {
                std::mt19937 same = random;
                RandomDrawing(random, frame.Canvas());
                RandomDrawing(same, atOnce);
                break;
            }
            default:
                ASSERT_TRUE(PresentWritesOnlyItsDamage(frame, retained)) << "seed " << seed << ", step " << i;
                ASSERT_EQ(retained.Pixels, atOnce.Pixels) << "seed " << seed << ", step " << i;
            }
        }
        ASSERT_TRUE(PresentWritesOnlyItsDamage(frame, retained)) << "seed " << seed;
        ASSERT_EQ(retained.Pixels, atOnce.Pixels) << "seed " << seed;
    }
}

// A frame that only moves the one the surface shows draws no figure: its
// pixels are the kept ones moved. A map that comes back from off the
// surface is drawn once, into the picture kept of it. Where the wrap of a
// 32-bit coordinate runs through the map, a step moves some of its points
// to the other end of the range: no move, drawn in full.
TEST(RetainedFrame, APanCopiesWhatItKeptAndAWrappedOneIsDrawnInFull)
{
    struct Case {
        const char* what;
        std::int32_t fromX, toX;
        bool drawn;
    };
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    const Case cases[] = {
        {"a step within the surface", 0, 10, false},
        {"a step that takes the map across the left edge", 30, 40, false},
        {"a step that brings it back from off the surface", 200, -10, true},
        {"a step across the 32-bit wrap", Min + 40, Min + 50, true},
    };
    for (const Case& c : cases) {
        TGridTarget retained, atOnce;
        TRetainedFrame frame(retained);
        for (const std::int32_t x : {c.fromX - 1, c.fromX}) {
            frame.Clear();
            DrawSmallMap(frame.Canvas(), x, 0);
            frame.Present();
        }
        frame.Clear();
        DrawSmallMap(frame.Canvas(), c.toX, 0);
        retained.Figures = 0;
        ASSERT_TRUE(PresentWritesOnlyItsDamage(frame, retained)) << c.what;
        DrawSmallMap(atOnce, c.toX, 0);
        EXPECT_EQ(retained.Pixels, atOnce.Pixels) << c.what;
        EXPECT_EQ(retained.Figures > 0, c.drawn) << c.what;
    }
}

// Every pixel of both areas a move reports is written: the old bounds'
// are cleared, the new ones' copied.
TEST(RetainedFrame, AMoveWritesEveryPixelOfWhatItReports)
{
    TGridTarget grid;
    TRetainedFrame frame(grid);
    for (const std::int32_t x : {0, 1}) {
        frame.Clear();
        DrawSmallMap(frame.Canvas(), x, 0);
        frame.Present();
    }
    frame.Clear();
    DrawSmallMap(frame.Canvas(), -7, 5);
    const TRetainedFrame::TDamage damage = frame.PendingDamage();
    grid.Pixels.assign(grid.Pixels.size(), Sentinel);
    grid.Figures = 0;
    frame.Present();
    EXPECT_EQ(grid.Figures, 0);
    for (int y = 0; y < TGridTarget::Height; ++y)
        for (int x = 0; x < TGridTarget::Width; ++x)
            ASSERT_EQ(grid.Pixels[static_cast<std::size_t>(y * TGridTarget::Width + x)] != Sentinel,
                      InDamage(damage, x, y))
                << x << "," << y;
}

TEST(RetainedFrame, APresentWithNothingRecordedTouchesNothing)
{
    TGridTarget grid;
    TRetainedFrame frame(grid);
    frame.Canvas().Ellipse(1, 1, 9, 9);
    frame.Present();
    grid.ForgetWrites();
    const TRetainedFrame::TDamage damage = frame.Present();
    EXPECT_TRUE(damage.Cleared.Empty() && damage.Drawn.Empty());
    EXPECT_EQ(std::count(grid.Written.begin(), grid.Written.end(), 1), 0);
}

TEST(RetainedFrame, AClearTouchesOnlyWhatWasDrawnSinceTheLastOne)
{
    TGridTarget grid;
    TRetainedFrame frame(grid);
    frame.Canvas().Ellipse(10, 10, 20, 16);
    frame.Present();
    frame.Clear();
    frame.Canvas().Ellipse(14, 12, 30, 18);
    grid.ForgetWrites();
    const TRetainedFrame::TDamage damage = frame.Present();
    EXPECT_EQ(damage.Cleared, (TSurfaceRect{10, 10, 20, 16}));
    EXPECT_EQ(damage.Drawn, (TSurfaceRect{14, 12, 30, 18}));
    EXPECT_TRUE(WithinDamage(grid, damage));
    EXPECT_EQ(grid.Written[5 * TGridTarget::Width + 5], 0);
}

TEST(RetainedFrame, AfterANewBackgroundTheNextClearCoversTheWholeSurface)
{
    TGridTarget grid;
    TRetainedFrame frame(grid);
    frame.HoldWhole();
    frame.Clear();
    EXPECT_EQ(frame.Present().Cleared, grid.Extent());
}

TEST(RetainedFrame, FiguresFarOffTheSurfaceDamageOnlyWhatIsOnIt)
{
    TGridTarget grid;
    TRetainedFrame frame(grid);
    const TPoint far[] = {{-2147483647 - 1, -2147483647 - 1}, {2147483647, 10}, {3, 2147483647}};
    frame.Canvas().Polygon(far);
    frame.Canvas().Ellipse(2147483600, 0, 2147483647, 5);
    EXPECT_EQ(frame.PendingDamage().Drawn, grid.Extent());
    frame.Present();
}

TEST(RetainedFrame, AFrameLikeTheOneBeforeAllocatesNothing)
{
    TGridTarget grid;
    TRetainedFrame frame(grid);
    const std::vector<TPoint> outline{{1, 1}, {30, 2}, {40, 30}, {5, 40}, {2, 20}};
    const auto drawFrame = [&](std::int32_t offset) {
        frame.Clear();
        for (int region = 0; region < 23; ++region) {
            frame.Canvas().Brush.SetColor(clWhite);
            frame.Canvas().Polygon(outline);
            frame.Canvas().Brush.SetColor(clRed);
            frame.Canvas().Ellipse(offset, region, offset + 13, region + 13);
            frame.Canvas().Brush.SetStyle(bsClear);
            frame.Canvas().TextOut(offset + 13, region, "Caption");
        }
        frame.Present();
    };
    drawFrame(0);
    drawFrame(10);
    const std::size_t before = Allocations;
    drawFrame(0);
    EXPECT_EQ(Allocations - before, 0U);
}

// A press on a map of any detail costs the same: the frame follows each
// region by where its points lie and how many, and its offset, and the
// move copies pixels it keeps. On 23 districts of a million points each,
// it allocates nothing and reads not one point: the points' pages are
// made unreadable for the press.
TEST(RetainedFrame, APressOnADetailedMapAllocatesNothingAndReadsNoPoint)
{
    constexpr std::size_t Vertices = 1'000'000;
    TRegionTable map(RegionCount);
    for (std::size_t i = 0; i < map.size(); ++i) {
        map[i].X = 20 + static_cast<std::int32_t>(i);
        map[i].Y = 20;
        map[i].Caption = TShortText("Name");
        map[i].Points.resize(Vertices);
        for (std::size_t j = 0; j < Vertices; ++j)
            map[i].Points[j] = {static_cast<std::int32_t>(10 + j % 7 * 4), static_cast<std::int32_t>(5 + j % 29)};
    }
    TGridTarget retained, atOnce;
    TRetainedFrame frame(retained);
    const auto press = [&](std::int32_t ox) {
        frame.Clear();
        DrawMap(frame.Canvas(), map, ox, 0);
        frame.Present();
    };
    press(0);
    press(3);
    std::vector<std::unique_ptr<TUnreadablePages>> unreadable;
    const std::size_t before = Allocations;
    for (const TRegion& region : map) {
        unreadable.push_back(
            std::make_unique<TUnreadablePages>(region.Points.data(), region.Points.size() * sizeof(TMapPoint)));
#ifndef __EMSCRIPTEN__ // the browser cannot protect memory
        ASSERT_TRUE(unreadable.back()->Protected());
#endif
    }
    const std::size_t guards = Allocations - before;
    press(6);
    press(-2);
    EXPECT_EQ(Allocations - before, guards);
    unreadable.clear();
    DrawMap(atOnce, map, -2, 0);
    EXPECT_EQ(retained.Pixels, atOnce.Pixels);
}

} // namespace
