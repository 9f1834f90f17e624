/*
 * Draws shapes and captions through the canvas and checks the pixels that land on the surface,
 * read back as 0xRRGGBB. Each test gets a new fixture, so it starts from a kit filled with the
 * background and a canvas in its initial state. Most checks either probe single pixels or take the
 * box of all pixels that differ from the background. Wiping the image between drawings writes the
 * pixels directly and leaves the canvas's brush as it was, so a test that draws twice carries its
 * brush over.
 */
#pragma once

// The cases every system's canvas passes: the program's pixel canvas on the
// system's surface with its glyphs. A backend's test file instantiates them
// on its kit (system_canvas.h):
//   INSTANTIATE_TYPED_TEST_SUITE_P(ImageCanvas, SystemCanvas, TQtImageKit);

#include "render/draw_map.h"
#include "tests/platform/system_canvas.h"
#include "tests/support/thread_cpu_time.h"
#include "text/caption_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

template <class TKit>
class SystemCanvas : public testing::Test {
protected:
    // Plain 0xRRGGBB values, as the pixel helpers return them. The background differs from the
    // colours drawn, so a painted pixel can be told from an untouched one.
    static constexpr std::uint32_t Background = 0x112233, White = 0xFFFFFF, Red = 0xFF0000, Black = 0;
    static constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    static constexpr int Width = 400, Height = 300;

    SystemCanvas() : kit(Width, Height, Background), canvas(kit.Canvas()) {}

    std::uint32_t At(int x, int y) { return PixelAt(kit.Rows(), x, y); }
    void ClearImage() { FillPixels(kit.Rows(), Background); }
    // A pixel painted in exactly the background colour counts as untouched here.
    TPixelBox Touched() { return BoxNotOf(kit.Rows(), Background); }
    bool Everywhere(std::uint32_t colour) { return BoxNotOf(kit.Rows(), colour).Empty(); }

    TKit kit;
    // Refers into kit, so kit must stay declared first: members are initialised in the order of
    // declaration.
    TCanvas& canvas;
};

TYPED_TEST_SUITE_P(SystemCanvas);

TYPED_TEST_P(SystemCanvas, WindowFontGivesTextHeight13)
{
    // The caption tests count on this height: a cell that starts at row 20 ends at row 32.
    EXPECT_EQ(this->canvas.TextHeight("0"), 13);
}

TYPED_TEST_P(SystemCanvas, EllipseCoversExactlyItsBoxLessTheRightAndBottomEdges)
{
    // The right and bottom edges are exclusive: 93 to 106 covers columns 93 to 105, and the box 5
    // to 6 is the single pixel (5, 5).
    struct Case {
        int x1, y1, x2, y2;
    };
    for (const Case& c : {Case{93, 93, 106, 106}, Case{91, 91, 108, 108}, Case{10, 20, 60, 30}, Case{5, 5, 6, 6},
                          Case{10, 20, 23, 33}}) {
        // Without this the box found would also take in the ellipses of the earlier cases.
        this->ClearImage();
        this->canvas.Brush.SetColor(clRed);
        this->canvas.Ellipse(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(this->Touched(), (TPixelBox{c.x1, c.y1, c.x2 - 1, c.y2 - 1})) << c.x1 << "," << c.y1;
    }
    // These read what the last case left, so {10, 20, 23, 33} must stay last: it covers columns 10
    // to 22 and rows 20 to 32, with its middle at (16, 26).
    EXPECT_EQ(this->At(16, 26), this->Red);
    EXPECT_EQ(this->At(10, 26), this->Black);
}

TYPED_TEST_P(SystemCanvas, DiscIsRedInsideWithABlackOutline)
{
    this->canvas.Brush.SetColor(clRed);
    this->canvas.Ellipse(93, 93, 106, 106); // h = 13 round the marker position (100, 100)
    EXPECT_EQ(this->At(99, 99), this->Red);
    EXPECT_EQ(this->At(93, 99), this->Black);  // leftmost column
    EXPECT_EQ(this->At(105, 99), this->Black); // rightmost column
    EXPECT_EQ(this->At(99, 93), this->Black);
    EXPECT_EQ(this->At(93, 93), this->Background); // corners of the box stay
    EXPECT_EQ(this->At(106, 99), this->Background);
}

TYPED_TEST_P(SystemCanvas, PolygonIsFilledEvenOddAndOutlined)
{
    this->canvas.Brush.SetColor(clWhite);
    // The points run to every second tip, so the edges cross. Row 120 meets them near x = 148,
    // 167, 233 and 252: two lie left of x = 200, an even count, so the centre stays unfilled. On
    // row 60 only the edge near x = 187 lies left of it, so that point is filled.
    const std::vector<TPoint> pentagram{{200, 20}, {259, 201}, {105, 89}, {295, 89}, {141, 201}};
    this->canvas.Polygon(pentagram);
    EXPECT_EQ(this->At(200, 120), this->Background); // the centre is crossed twice
    EXPECT_EQ(this->At(200, 60), this->White);       // a point of the star
    EXPECT_EQ(this->At(200, 20), this->Black);

    // A square and, in the same outline, a square inside it: by the
    // even-odd rule the inner one is a hole.
    this->ClearImage();
    this->canvas.Brush.SetColor(clRed);
    // The path goes from (10, 10) to (30, 30) and closes back along the same line, so that bridge
    // cancels out in the even-odd count. On row 40, x = 20 has one edge to its left and is filled;
    // x = 40 has two and is not.
    this->canvas.Polygon(std::vector<TPoint>{
        {10, 10}, {70, 10}, {70, 70}, {10, 70}, {10, 10}, {30, 30}, {50, 30}, {50, 50}, {30, 50}, {30, 30}});
    EXPECT_EQ(this->At(20, 40), this->Red);
    EXPECT_EQ(this->At(40, 40), this->Background);
    EXPECT_EQ(this->At(60, 60), this->Red);
    EXPECT_EQ(this->At(10, 40), this->Black);
    EXPECT_EQ(this->At(30, 40), this->Black);
}

TYPED_TEST_P(SystemCanvas, EmptyPolygonDrawsNothingAndShortOnesDoNotFail)
{
    this->canvas.Polygon({});
    EXPECT_TRUE(this->Touched().Empty());
    const std::vector<TPoint> one{{10, 10}};
    const std::vector<TPoint> two{{10, 10}, {50, 50}};
    // One point only has to be accepted; two points give a line, whose middle (30, 30) is checked.
    this->canvas.Polygon(one);
    this->canvas.Polygon(two);
    EXPECT_EQ(this->At(30, 30), this->Black);
}

TYPED_TEST_P(SystemCanvas, CaptionOnAClearBrushChangesOnlyGlyphs)
{
    this->canvas.Brush.SetColor(clWhite);
    this->canvas.Brush.SetStyle(bsClear);
    this->canvas.TextOut(20, 20, "iiii");
    const TPixelBox touched = this->Touched();
    // Stops here on an empty box, which would count as lying within any other.
    ASSERT_FALSE(touched.Empty());
    // The rows are the 13 of the text cell; column 79 is a loose limit, 60 columns for four narrow
    // letters.
    EXPECT_TRUE(touched.Within({20, 20, 79, 32}));
    for (int x = touched.Left; x <= touched.Right; ++x)
        EXPECT_EQ(this->At(x, 20), this->Background) << x; // above the i dots
    int unchanged = 0;
    for (int y = touched.Top; y <= touched.Bottom; ++y)
        for (int x = touched.Left; x <= touched.Right; ++x) unchanged += this->At(x, y) == this->Background;
    EXPECT_GT(unchanged, 0); // the gaps between the glyphs
}

TYPED_TEST_P(SystemCanvas, CaptionOnASolidBrushFillsItsCell)
{
    this->canvas.Brush.SetColor(clWhite);
    this->canvas.TextOut(20, 20, "iiii");
    EXPECT_EQ(this->At(20, 20), this->White);
    EXPECT_EQ(this->At(20, 32), this->White);
    EXPECT_EQ(this->At(20, 33), this->Background);

    this->ClearImage();
    this->canvas.TextOut(10, 10, "Ардатовский");
    const TPixelBox utf8 = this->Touched();
    EXPECT_EQ(this->At(10, 10), this->White);
    EXPECT_EQ(utf8.Top, 10);
    EXPECT_EQ(utf8.Bottom, 22); // the cell's 13 rows
    this->ClearImage();
    // The same eleven letters in Windows-1251, one byte each where UTF-8 takes two. An equal right
    // edge means both were measured as eleven letters.
    this->canvas.TextOut(10, 10, "\xC0\xF0\xE4\xE0\xF2\xEE\xE2\xF1\xEA\xE8\xE9");
    EXPECT_EQ(this->Touched().Right, utf8.Right);
}

TYPED_TEST_P(SystemCanvas, CaptionsInWindows1251AndUtf8ReadTheSame)
{
    // The last two bytes are the letters that Windows-1251 keeps apart from its run of the other
    // Russian letters at 0xC0 to 0xFF.
    const std::string cp1251 = "\xC0\xF0\xE4\xE0\xF2\xEE\xE2\xF1\xEA\xE8\xE9 \xA8\xB8";
    const std::string utf8 = "Ардатовский Ёё";
    EXPECT_EQ(CaptionToText(cp1251), CaptionToText(utf8));
    EXPECT_EQ(CaptionToText(utf8), u"Ардатовский Ёё");

    this->canvas.Brush.SetStyle(bsClear);
    this->canvas.TextOut(10, 10, cp1251);
    const std::vector<std::uint32_t> fromCp1251 = PixelsOf(this->kit.Rows());
    this->ClearImage();
    this->canvas.TextOut(10, 10, utf8);
    EXPECT_EQ(PixelsOf(this->kit.Rows()), fromCp1251);
    // Two blank images would also compare equal, so something must have been drawn.
    EXPECT_FALSE(this->Touched().Empty());
}

TYPED_TEST_P(SystemCanvas, LaterPolygonCoversAnEarlierCaptionAndDisc)
{
    TRegion first;
    first.X = 100;
    first.Y = 100;
    first.Caption = TShortText("Caption");
    first.Points = {{50, 50}, {150, 50}, {150, 150}, {50, 150}};
    TRegion second;
    second.X = 300;
    second.Y = 250;
    // Covers the first region's disc, columns and rows 93 to 105, while its own marker position
    // (300, 250) is far from the pixels checked below.
    second.Points = {{90, 70}, {250, 70}, {250, 120}, {90, 120}};
    DrawMap(this->canvas, {first}, 0, 0);
    EXPECT_EQ(this->At(99, 99), this->Red);
    // Draws over the image of the first call, with no wipe between. The loop then checks only the
    // inside, columns 91 to 249 and rows 71 to 119, as the outline is not white.
    DrawMap(this->canvas, {first, second}, 0, 0);
    for (int y = 71; y < 120; ++y)
        for (int x = 91; x < 250; ++x) ASSERT_EQ(this->At(x, y), this->White) << x << "," << y;
}

TYPED_TEST_P(SystemCanvas, ExtremeCoordinatesDrawTheirVisiblePartQuickly)
{
    const auto start = ThreadCpuTime();
    this->canvas.Brush.SetColor(clWhite);
    // A triangle whose far corners lie at the ends of the range; its left
    // edge crosses the surface as the vertical line x = 100.
    const std::vector<TPoint> huge{{100, this->Min}, {this->Max, 0}, {100, this->Max}};
    this->canvas.Polygon(huge);
    EXPECT_EQ(this->At(100, 150), this->Black);
    EXPECT_EQ(this->At(99, 150), this->Background);
    EXPECT_EQ(this->At(101, 150), this->White);
    // The slanting edges move about one column per row, so they pass x = 399 some 300 rows from
    // the ends of the range, and the whole surface right of x = 100 lies inside.
    EXPECT_EQ(this->At(399, 299), this->White);

    this->canvas.Brush.SetColor(clRed);
    // The box is 4294967295 wide, more than 32 bits hold signed, so its size needs wider
    // arithmetic.
    this->canvas.Ellipse(this->Min, this->Min, this->Max, this->Max); // covers the whole surface
    EXPECT_EQ(this->At(200, 150), this->Red);
    // The polygon below paints over the whole surface, so these two calls are held only to
    // finishing quickly; where far text lands is checked in TextFarOutsideDrawsNothing.
    this->canvas.TextOut(this->Max, this->Min, "far away");
    this->canvas.TextOut(this->Min, this->Max, "far away");

    this->canvas.Polygon(std::vector<TPoint>{
        {this->Min, this->Min}, {this->Max, this->Min}, {this->Max, this->Max}, {this->Min, this->Max}});
    EXPECT_TRUE(this->Everywhere(this->Red));
    this->canvas.Brush.SetColor(clWhite);
    // The width is 2147483648, one more than the largest 32-bit signed value, though each corner
    // is well within range.
    this->canvas.Ellipse(-(1 << 30), -(1 << 30), 1 << 30, 1 << 30);
    EXPECT_TRUE(this->Everywhere(this->White));
    // Work that grew with the figures' size would take hours.
    EXPECT_LT(ThreadCpuTime() - start, std::chrono::seconds(10));
}

TYPED_TEST_P(SystemCanvas, EdgeFromFarAwayIsDrawnWhereItCrossesTheSurface)
{
    this->canvas.Brush.SetColor(clRed);
    // The vertical edge x = 100 of a triangle reaching far up and left.
    this->canvas.Polygon(std::vector<TPoint>{{100, 70}, {100, this->Min}, {this->Min, 70}});
    // Row 40 is above the corner at y = 70 and the triangle lies to the left, so x = 99 is inside
    // and x = 101 outside.
    EXPECT_EQ(this->At(100, 40), this->Black);
    EXPECT_EQ(this->At(99, 40), this->Red);
    EXPECT_EQ(this->At(101, 40), this->Background);
}

TYPED_TEST_P(SystemCanvas, EllipseBoxWhoseCornersWrappedRoundDrawsNothing)
{
    this->canvas.Brush.SetColor(clRed);
    // A marker at the end of the range: x + r + 1 wrapped round to the other end.
    this->canvas.Ellipse(this->Max - 7, 100, this->Min + 5, 113);
    // With a 13-pixel disc round Max the box runs from Max - 7 to Max + 6, which wraps to Min + 5.
    // Sorting such corners instead of rejecting the box would paint a band across the surface, or
    // all of it when both axes wrapped.
    this->canvas.Ellipse(100, this->Max - 7, 113, this->Min + 5);
    this->canvas.Ellipse(this->Max - 7, this->Max - 7, this->Min + 5, this->Min + 5);
    // Reversed without any wrapping: this box is empty too.
    this->canvas.Ellipse(120, 100, 110, 113);
    this->canvas.Ellipse(this->Max - 5, 10, this->Min + 5, 20);
    this->canvas.Ellipse(10, this->Max - 5, 20, this->Min + 5);
    EXPECT_TRUE(this->Touched().Empty());
}

TYPED_TEST_P(SystemCanvas, TextFarOutsideDrawsNothing)
{
    // A white cell would show on the background even where no glyph ink falls.
    this->canvas.Brush.SetColor(clWhite);
    for (const auto& [x, y] :
         {std::pair{this->Min, 10}, std::pair{this->Max, 10}, std::pair{10, this->Min}, std::pair{10, this->Max}})
        this->canvas.TextOut(x, y, "Far");
    EXPECT_TRUE(this->Touched().Empty());
}

// A new case must be named here as well, or it does not run on any kit.
REGISTER_TYPED_TEST_SUITE_P(SystemCanvas, WindowFontGivesTextHeight13,
                            EllipseCoversExactlyItsBoxLessTheRightAndBottomEdges, DiscIsRedInsideWithABlackOutline,
                            PolygonIsFilledEvenOddAndOutlined, EmptyPolygonDrawsNothingAndShortOnesDoNotFail,
                            CaptionOnAClearBrushChangesOnlyGlyphs, CaptionOnASolidBrushFillsItsCell,
                            CaptionsInWindows1251AndUtf8ReadTheSame, LaterPolygonCoversAnEarlierCaptionAndDisc,
                            ExtremeCoordinatesDrawTheirVisiblePartQuickly,
                            EdgeFromFarAwayIsDrawnWhereItCrossesTheSurface,
                            EllipseBoxWhoseCornersWrappedRoundDrawsNothing, TextFarOutsideDrawsNothing);
