/*
 * Checks the retained frame on a GDI surface against drawing the same things at once. One test
 * feeds random steps to a frame and to a plain canvas, and compares the two surfaces after each
 * present. The other puts a sentinel colour wherever a present says it will not write, and looks
 * for it afterwards. Drawing on the frame reaches its surface only at Present(), so pixels are
 * compared after that call.
 */
#include "frame/retained_frame.h"
#include "render/draw_map.h"
#include "tests/support/dib_canvas.h"
#include "tests/support/random_canvas_call.h"
#include "tests/support/surface_rect_contains.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr COLORREF Background = RGB(0, 255, 0);
// A COLORREF keeps red in its low byte, while the pixels read back have it in the high one, so
// this colour reads back as 0x010203.
constexpr COLORREF Sentinel = RGB(1, 2, 3);
const SIZE Size{240, 160};

// A surface with its canvas and the window font.
class TGdiSurface {
public:
    TGdiSurface() : canvas(Size, Background), surface(canvas.Surface) {}
    TGdiSurface(const TGdiSurface&) = delete;
    TGdiSurface& operator=(const TGdiSurface&) = delete;

    // Every pixel, row by row, read in one call.
    std::vector<std::uint32_t> Pixels()
    {
        // GDI may batch its calls; they must reach the bitmap before it is read.
        GdiFlush();
        BITMAPINFO info{};
        // The negative height asks for rows from the top down, so pixel (x, y) is at y * Size.cx +
        // x. At 32 bits a pixel the rows have no padding.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), Size.cx, -Size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Size.cx * Size.cy));
        const auto bitmap = static_cast<HBITMAP>(GetCurrentObject(surface.Dc(), OBJ_BITMAP));
        GetDIBits(surface.Dc(), bitmap, 0, Size.cy, pixels.data(), &info, DIB_RGB_COLORS);
        return pixels;
    }
    void Fill(COLORREF colour)
    {
        const RECT all{0, 0, Size.cx, Size.cy};
        const HBRUSH brush = CreateSolidBrush(colour);
        FillRect(surface.Dc(), &all, brush);
        DeleteObject(brush);
    }

    TDibCanvas canvas;
    // Refers into canvas, which must stay declared before it.
    TDibSurface& surface;
};

TRegionTable SmallMap()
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

TEST(GdiRetainedFrame, APresentAtAnyPointGivesWhatDrawingAtOnceGives)
{
    const TRegionTable map = SmallMap();
    const TSurfaceRect all{0, 0, Size.cx, Size.cy};
    for (unsigned seed = 1; seed <= 25; ++seed) {
        // The seed fixes the run, so the seed and step in a failure message are enough to repeat
        // it.
        std::mt19937 random(seed);
        TGdiSurface retained, atOnce;
        TRetainedFrame frame(retained.canvas);
        std::int32_t ox = 250;
        // Four of the ten values have a step of their own; the other six make a random canvas
        // call.
        std::uniform_int_distribution<int> step(0, 9);
        for (int i = 0; i < 30; ++i) {
            switch (step(random)) {
            case 0: // a key pan
                frame.Clear();
                atOnce.canvas.FillBackground(all);
                // The offset keeps growing through a run, so each pan draws the map at a new
                // place.
                ox += 10;
                DrawMap(frame.Canvas(), map, ox, 250);
                DrawMap(atOnce.canvas, map, ox, 250);
                break;
            case 1:
                frame.Clear();
                atOnce.canvas.FillBackground(all);
                break;
            case 2:
                frame.ClearArea({40, 30, 140, 80});
                atOnce.canvas.FillBackground({40, 30, 140, 80});
                break;
            case 3:
                frame.Present();
                ASSERT_EQ(retained.Pixels(), atOnce.Pixels()) << "seed " << seed << ", step " << i;
                break;
            // The same call goes to both canvases; the range reaches past the 240 x 160 surface,
            // so clipping is covered too.
            default: RandomCanvasCall(random, frame.Canvas(), atOnce.canvas, -40, 280); break;
            }
        }
    }
}

// What a present writes lies within what it reports to the window system;
// a present with nothing recorded writes nothing.
TEST(GdiRetainedFrame, APanStepWritesOnlyWhereItSaysAndAnEmptyPresentNothing)
{
    const TRegionTable map = SmallMap();
    TGdiSurface surface;
    TRetainedFrame frame(surface.canvas);
    DrawMap(frame.Canvas(), map, 250, 250);
    // Puts the old map on the surface, so that the pan below has something to clear.
    frame.Present();

    frame.Clear();
    DrawMap(frame.Canvas(), map, 260, 250);
    // Must be read before Present(), while the pan is still pending.
    const TRetainedFrame::TDamage damage = frame.PendingDamage();
    // Marks the pixels outside both reported areas; a stray write by the present would replace the
    // mark.
    for (int y = 0; y < Size.cy; ++y)
        for (int x = 0; x < Size.cx; ++x)
            if (!Contains(damage.Cleared, x, y) && !Contains(damage.Drawn, x, y))
                SetPixel(surface.surface.Dc(), x, y, Sentinel);
    frame.Present();
    const std::vector<std::uint32_t> after = surface.Pixels();
    for (int y = 0; y < Size.cy; ++y)
        for (int x = 0; x < Size.cx; ++x)
            if (!Contains(damage.Cleared, x, y) && !Contains(damage.Drawn, x, y)) {
                ASSERT_EQ(after[static_cast<std::size_t>(y * Size.cx + x)], 0x010203U) << x << "," << y;
            }

    // Nothing has been recorded since the last present, so every pixel must keep this colour.
    surface.Fill(Sentinel);
    const TRetainedFrame::TDamage none = frame.Present();
    EXPECT_TRUE(none.Cleared.Empty() && none.Drawn.Empty());
    EXPECT_EQ(surface.Pixels(), std::vector<std::uint32_t>(static_cast<std::size_t>(Size.cx * Size.cy), 0x010203U));
}

} // namespace
