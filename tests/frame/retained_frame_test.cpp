#include "draw_target.h"
#include "retained_frame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

// Every allocation of this test program is counted, so that a test can
// tell that a frame allocated nothing.
namespace {
std::atomic<std::size_t> Allocations{0};
}

void* operator new(std::size_t size)
{
    ++Allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// A small surface whose figures are boxes of one value each, the value
// telling the call and the brush apart, and which marks every pixel it
// writes.
class TGridTarget final : public TDrawTarget {
public:
    static constexpr int Width = 64, Height = 48;

    std::vector<std::uint32_t> Pixels = std::vector<std::uint32_t>(Width * Height, 0);
    std::vector<bool> Written = std::vector<bool>(Width * Height, false);

    TSurfaceRect Extent() const override { return {0, 0, Width, Height}; }
    void FillBackground(const TSurfaceRect& area) override { Fill(area, 0); }
    TSurfaceRect TextBounds(std::int32_t x, std::int32_t y, std::string_view text, TBrushStyle) override
    {
        return {x, y, x + static_cast<std::int64_t>(text.size()), std::int64_t{y} + 2};
    }
    void Polygon(std::span<const TPoint> points) override
    {
        TSurfaceRect box{points[0].X, points[0].Y, points[0].X, points[0].Y};
        for (const TPoint& p : points) box = Union(box, {p.X, p.Y, std::int64_t{p.X} + 1, std::int64_t{p.Y} + 1});
        Fill(box, BrushValue(1));
    }
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        Fill({x1, y1, x2, y2}, BrushValue(2));
    }
    int TextHeight(std::string_view) override { return 2; }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        Fill(TextBounds(x, y, text, Brush.Style()), BrushValue(3) + static_cast<unsigned char>(text[0]));
    }

    void ForgetWrites() { Written.assign(Written.size(), false); }

private:
    std::uint32_t BrushValue(std::uint32_t call) const
    {
        const TColor c = Brush.Color();
        return call << 28 | (Brush.Style() == bsClear ? 1U << 27 : 0) | std::uint32_t{c.Red()} << 16 |
               std::uint32_t{c.Green()} << 8 | c.Blue();
    }
    void Fill(const TSurfaceRect& area, std::uint32_t value)
    {
        const TSurfaceRect visible = Intersection(area, Extent());
        for (std::int64_t y = visible.Top; y < visible.Bottom; ++y)
            for (std::int64_t x = visible.Left; x < visible.Right; ++x) {
                Pixels[static_cast<std::size_t>(y * Width + x)] = value;
                Written[static_cast<std::size_t>(y * Width + x)] = true;
            }
    }
};

bool WithinDamage(const TGridTarget& grid, const TRetainedFrame::TDamage& damage)
{
    for (int y = 0; y < TGridTarget::Height; ++y)
        for (int x = 0; x < TGridTarget::Width; ++x)
            if (grid.Written[static_cast<std::size_t>(y * TGridTarget::Width + x)] && !damage.Cleared.Contains(x, y) &&
                !damage.Drawn.Contains(x, y))
                return false;
    return true;
}

// One call of a random handler sequence, made on a canvas; Repaint and
// present are the caller's.
void RandomDrawing(std::mt19937& random, TCanvas& canvas)
{
    std::uniform_int_distribution<int> coordinate(-20, 84), kind(0, 2), colour(0, 2);
    const TColor colours[] = {clWhite, clRed, clBlack};
    canvas.Brush.SetColor(colours[colour(random)]);
    if (kind(random) == 0) canvas.Brush.SetStyle(bsClear);
    switch (kind(random)) {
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

TEST(RetainedFrame, APresentWithNothingRecordedTouchesNothing)
{
    TGridTarget grid;
    TRetainedFrame frame(grid);
    frame.Canvas().Ellipse(1, 1, 9, 9);
    frame.Present();
    grid.ForgetWrites();
    const TRetainedFrame::TDamage damage = frame.Present();
    EXPECT_TRUE(damage.Cleared.Empty() && damage.Drawn.Empty());
    EXPECT_EQ(std::count(grid.Written.begin(), grid.Written.end(), true), 0);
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
    EXPECT_FALSE(grid.Written[5 * TGridTarget::Width + 5]);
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

} // namespace
