#pragma once

// The retained frame on every system's canvas: what it presents is what
// drawing at once gives, and a present writes only where it says. A
// backend's test file instantiates the cases on its kit (system_canvas.h):
//   INSTANTIATE_TYPED_TEST_SUITE_P(RetainedSurface, SystemRetainedFrame, TQtImageKit);

#include "frame/retained_frame.h"
#include "render/draw_map.h"
#include "tests/platform/system_canvas.h"
#include "tests/support/random_canvas_call.h"
#include "tests/support/sample_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

// A map of three regions near the origin, two captioned.
inline TRegionTable SmallMap()
{
    TRegionTable regions(3);
    regions[0].X = 320;
    regions[0].Y = 300;
    regions[0].Caption = TShortText("\xC0\xF0\xE4\xE0\xF2\xEE\xE2");
    regions[0].Points = {{270, 260}, {400, 270}, {380, 340}, {260, 330}};
    regions[1].X = 380;
    regions[1].Y = 320;
    regions[1].Caption = TShortText("Wy");
    regions[1].Points = {{350, 280}, {460, 290}, {440, 360}};
    regions[2].X = 100;
    regions[2].Y = 100;
    return regions;
}

// A map and the surface it is drawn on, with how long a random run lasts.
// Where the whole map shows and its captions lie within its outlines, what
// a pan clears and draws lies within the pixels the maps draw.
struct TFrameCase {
    const char* Name;
    const TRegionTable& Map;
    int Width, Height;
    unsigned Seeds;
    int Steps, Low, High;
    bool WholeMapShows = false;
};

inline const std::vector<TFrameCase>& FrameCases()
{
    static const TRegionTable small = SmallMap();
    // The last case takes no random run: the whole sample map on a surface
    // the size of a screen.
    static const std::vector<TFrameCase> cases{{"the sample map", SampleMap(), 320, 240, 40, 40, -60, 360},
                                               {"a small map", small, 240, 160, 25, 30, -40, 280},
                                               {"the whole sample map", SampleMap(), 1280, 800, 0, 0, 0, 0, true}};
    return cases;
}

template <class TKit>
class SystemRetainedFrame : public testing::Test {
protected:
    static constexpr std::uint32_t Background = 0x00FF00, Sentinel = 0x010203;

    // The case's map drawn at (250, 250) on a surface of its own, presented.
    struct TPresentedMap {
        explicit TPresentedMap(const TFrameCase& c) : Surface(c.Width, c.Height, Background), Frame(Surface.Canvas())
        {
            DrawMap(Frame.Canvas(), c.Map, 250, 250);
            Frame.Present();
        }
        TKit Surface;
        TRetainedFrame Frame;
    };

    // The pixels outside the areas, each counted from the surface's rows.
    static std::vector<std::uint32_t> Outside(TKit& kit, const std::vector<TPixelBox>& areas)
    {
        const TPixelSurface rows = kit.Rows();
        std::vector<std::uint32_t> outside;
        for (int y = 0; y < rows.Height; ++y)
            for (int x = 0; x < rows.Width; ++x)
                if (!InAny(areas, x, y)) outside.push_back(PixelAt(rows, x, y));
        return outside;
    }
    static void MarkOutside(TKit& kit, const std::vector<TPixelBox>& areas)
    {
        const TPixelSurface rows = kit.Rows();
        for (int y = 0; y < rows.Height; ++y)
            for (int x = 0; x < rows.Width; ++x)
                if (!InAny(areas, x, y)) PutPixel(rows, x, y, Sentinel);
    }
    static bool InAny(const std::vector<TPixelBox>& areas, int x, int y)
    {
        for (const TPixelBox& a : areas)
            if (!a.Empty() && x >= a.Left && x <= a.Right && y >= a.Top && y <= a.Bottom) return true;
        return false;
    }
    static TPixelBox BoxOf(const TSurfaceRect& r)
    {
        if (r.Empty()) return {};
        return {static_cast<int>(r.Left), static_cast<int>(r.Top), static_cast<int>(r.Right) - 1,
                static_cast<int>(r.Bottom) - 1};
    }
    // The bounds of what the map draws at that offset: its pixels that are
    // not the background.
    static TPixelBox MapBounds(const TFrameCase& c, std::int32_t ox, std::int32_t oy)
    {
        TKit drawn(c.Width, c.Height, Background);
        DrawMap(drawn.Canvas(), c.Map, ox, oy);
        return BoxNotOf(drawn.Rows(), Background);
    }
};

TYPED_TEST_SUITE_P(SystemRetainedFrame);

TYPED_TEST_P(SystemRetainedFrame, APresentAtAnyPointGivesWhatDrawingAtOnceGives)
{
    for (const TFrameCase& c : FrameCases()) {
        const TSurfaceRect all{0, 0, c.Width, c.Height}, part{40, 30, 140, 80};
        for (unsigned seed = 1; seed <= c.Seeds; ++seed) {
            std::mt19937 random(seed);
            TypeParam retained(c.Width, c.Height, this->Background), atOnce(c.Width, c.Height, this->Background);
            TRetainedFrame frame(retained.Canvas());
            std::int32_t ox = 250;
            std::uniform_int_distribution<int> step(0, 9);
            for (int i = 0; i < c.Steps; ++i) {
                switch (step(random)) {
                case 0: // a key pan
                    frame.Clear();
                    atOnce.Canvas().FillBackground(all);
                    ox += 10;
                    DrawMap(frame.Canvas(), c.Map, ox, 250);
                    DrawMap(atOnce.Canvas(), c.Map, ox, 250);
                    break;
                case 1:
                    frame.Clear();
                    atOnce.Canvas().FillBackground(all);
                    break;
                case 2:
                    frame.ClearArea(part);
                    atOnce.Canvas().FillBackground(part);
                    break;
                case 3:
                    frame.Present();
                    ASSERT_EQ(PixelsOf(retained.Rows()), PixelsOf(atOnce.Rows()))
                        << c.Name << ", seed " << seed << ", step " << i;
                    break;
                default: RandomCanvasCall(random, frame.Canvas(), atOnce.Canvas(), c.Low, c.High); break;
                }
            }
            frame.Present();
            ASSERT_EQ(PixelsOf(retained.Rows()), PixelsOf(atOnce.Rows())) << c.Name << ", seed " << seed;
        }
    }
}

// A pan's present writes nothing outside what it reports to the window
// system, and clears within the old map's pixels and draws within the new
// one's.
TYPED_TEST_P(SystemRetainedFrame, APanStepWritesOnlyWhereItSaysWithinTheOldAndNewMapsBounds)
{
    for (const TFrameCase& c : FrameCases()) {
        typename TestFixture::TPresentedMap presented(c);
        TypeParam& surface = presented.Surface;
        TRetainedFrame& frame = presented.Frame;
        const std::vector<TPixelBox> maps{this->MapBounds(c, 250, 250), this->MapBounds(c, 260, 250)};

        frame.Clear();
        DrawMap(frame.Canvas(), c.Map, 260, 250);
        const TRetainedFrame::TDamage damage = frame.PendingDamage();
        const std::vector<TPixelBox> said{this->BoxOf(damage.Cleared), this->BoxOf(damage.Drawn)};
        this->MarkOutside(surface, {maps[0]});
        const std::vector<std::uint32_t> unsaid = this->Outside(surface, said);
        frame.Present();
        EXPECT_EQ(this->Outside(surface, said), unsaid) << c.Name;
        if (!c.WholeMapShows) continue;
        const std::vector<std::uint32_t> outside = this->Outside(surface, maps);
        EXPECT_EQ(outside, std::vector<std::uint32_t>(outside.size(), this->Sentinel)) << c.Name;
        EXPECT_TRUE(said[0].Within(maps[0])) << c.Name;
        EXPECT_TRUE(said[1].Within(maps[1])) << c.Name;
    }
}

TYPED_TEST_P(SystemRetainedFrame, APresentWithNothingRecordedTouchesNothing)
{
    for (const TFrameCase& c : FrameCases()) {
        typename TestFixture::TPresentedMap presented(c);
        TypeParam& surface = presented.Surface;
        TRetainedFrame& frame = presented.Frame;
        FillPixels(surface.Rows(), this->Sentinel);
        const TRetainedFrame::TDamage none = frame.Present();
        EXPECT_TRUE(none.Cleared.Empty() && none.Drawn.Empty()) << c.Name;
        EXPECT_TRUE(BoxNotOf(surface.Rows(), this->Sentinel).Empty()) << c.Name;
    }
}

REGISTER_TYPED_TEST_SUITE_P(SystemRetainedFrame, APresentAtAnyPointGivesWhatDrawingAtOnceGives,
                            APanStepWritesOnlyWhereItSaysWithinTheOldAndNewMapsBounds,
                            APresentWithNothingRecordedTouchesNothing);
