/*
 * Draws figures and captions through the canvas onto a small image and reads single pixels back to
 * fix its exact rules: which edges a box includes, how polygons are filled, what a caption paints
 * over, and what happens at the ends of the 32-bit range. The fixture fills the image with a
 * colour the drawing calls do not use, so a pixel that differs from it has been drawn on. Cases
 * that draw more than once on a clean ground call ClearImage in between.
 */
#include "render/draw_map.h"
#include "tests/support/image_canvas.h"
#include "tests/support/thread_cpu_time.h"
#include "tests/support/window_font.h"
#include "text/caption_text.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <limits>

namespace {

const QColor Background(0x11, 0x22, 0x33);
const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

class ImageCanvas : public testing::Test {
protected:
    ImageCanvas() : image(400, 300, QImage::Format_RGB32), canvas(image, TestWindowFont(), QApplication::palette())
    {
        image.fill(Background);
    }

    QColor At(int x, int y) { return image.pixelColor(x, y); }
    void ClearImage() { image.fill(Background); }

    // The columns and rows in which the pixels differ from the background.
    QRect Touched()
    {
        // Starts as a null rectangle, which adds nothing to a union, so an untouched image gives
        // an empty area.
        QRect area;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (At(x, y) != Background) area |= QRect(x, y, 1, 1);
        return area;
    }

    // Must stay declared before the canvas: members are built in this order, and the canvas is
    // constructed on the image.
    QImage image;
    TImageCanvas canvas;
};

// The caption cell and the marker sizes used in the cases below rest on this height.
TEST_F(ImageCanvas, WindowFontGivesTextHeight13)
{
    EXPECT_EQ(canvas.TextHeight("0"), 13);
}

TEST_F(ImageCanvas, EllipseCoversExactlyItsBoxLessTheRightAndBottomEdges)
{
    struct Case {
        int x1, y1, x2, y2;
    };
    for (const Case& c : {Case{93, 93, 106, 106}, Case{91, 91, 108, 108}, Case{10, 20, 60, 30}, Case{5, 5, 6, 6}}) {
        ClearImage();
        canvas.Brush.SetColor(clRed);
        canvas.Ellipse(c.x1, c.y1, c.x2, c.y2);
        // A QRect made from two points includes both, hence the 1 taken off. The box from 93 to
        // 106 covers columns 93 to 105, 13 in all.
        EXPECT_EQ(Touched(), QRect(QPoint(c.x1, c.y1), QPoint(c.x2 - 1, c.y2 - 1))) << c.x1 << "," << c.y1;
    }
}

TEST_F(ImageCanvas, DiscIsRedInsideWithABlackOutline)
{
    canvas.Brush.SetColor(clRed);
    canvas.Ellipse(93, 93, 106, 106); // h = 13 round the marker position (100, 100)
    EXPECT_EQ(At(99, 99), Red);
    EXPECT_EQ(At(93, 99), Black);  // leftmost column
    EXPECT_EQ(At(105, 99), Black); // rightmost column
    EXPECT_EQ(At(99, 93), Black);
    EXPECT_EQ(At(93, 93), Background); // corners of the box stay
    EXPECT_EQ(At(106, 99), Background);
}

TEST_F(ImageCanvas, PolygonIsFilledEvenOddAndOutlined)
{
    canvas.Brush.SetColor(clWhite);
    const std::vector<TPoint> pentagram{{200, 20}, {259, 201}, {105, 89}, {295, 89}, {141, 201}};
    canvas.Polygon(pentagram);
    // A winding fill would paint this pixel white, so it is the one that tells the two rules
    // apart.
    EXPECT_EQ(At(200, 120), Background); // the centre is crossed twice
    EXPECT_EQ(At(200, 60), White);       // a point of the star
    EXPECT_EQ(At(200, 20), Black);
}

TEST_F(ImageCanvas, EmptyPolygonDrawsNothingAndShortOnesDoNotFail)
{
    canvas.Polygon({});
    EXPECT_TRUE(Touched().isEmpty());
    const std::vector<TPoint> one{{10, 10}};
    const std::vector<TPoint> two{{10, 10}, {50, 50}};
    canvas.Polygon(one);
    canvas.Polygon(two);
    // Two points still give an outline: the line from (10, 10) to (50, 50) runs through here. For
    // a single point it is enough that the call returns.
    EXPECT_EQ(At(30, 30), Black);
}

TEST_F(ImageCanvas, CaptionOnAClearBrushChangesOnlyGlyphs)
{
    canvas.Brush.SetColor(clWhite);
    canvas.Brush.SetStyle(bsClear);
    canvas.TextOut(20, 20, "iiii");
    const QRect touched = Touched();
    ASSERT_FALSE(touched.isEmpty());
    EXPECT_TRUE(QRect(20, 20, 60, 13).contains(touched));
    for (int x = touched.left(); x <= touched.right(); ++x) EXPECT_EQ(At(x, 20), Background) << x; // above the i dots
    int unchanged = 0;
    for (int y = touched.top(); y <= touched.bottom(); ++y)
        for (int x = touched.left(); x <= touched.right(); ++x) unchanged += At(x, y) == Background;
    EXPECT_GT(unchanged, 0); // the gaps between the glyphs
}

TEST_F(ImageCanvas, CaptionOnASolidBrushFillsItsCell)
{
    canvas.Brush.SetColor(clWhite);
    canvas.TextOut(20, 20, "iiii");
    EXPECT_EQ(At(20, 20), White);
    // The cell is 13 rows high, 20 to 32, so row 33 is the first one below it.
    EXPECT_EQ(At(20, 32), White);
    EXPECT_EQ(At(20, 33), Background);
}

TEST_F(ImageCanvas, CaptionsInWindows1251AndUtf8ReadTheSame)
{
    // The byte C0 never occurs in valid UTF-8, so this string can only be read by the code page.
    const std::string cp1251 = "\xC0\xF0\xE4\xE0\xF2\xEE\xE2\xF1\xEA\xE8\xE9 \xA8\xB8";
    const std::string utf8 = "Ардатовский Ёё";
    EXPECT_EQ(CaptionToText(cp1251), CaptionToText(utf8));
    EXPECT_EQ(CaptionToText(utf8), u"Ардатовский Ёё");

    canvas.Brush.SetStyle(bsClear);
    canvas.TextOut(10, 10, cp1251);
    const QImage fromCp1251 = image.copy();
    // The second drawing needs the same clean ground, or the first one's glyphs would show through
    // and hide a difference.
    ClearImage();
    canvas.TextOut(10, 10, utf8);
    EXPECT_EQ(image, fromCp1251);
    // Two blank images would be equal as well.
    EXPECT_FALSE(Touched().isEmpty());
}

TEST_F(ImageCanvas, LaterPolygonCoversAnEarlierCaptionAndDisc)
{
    TRegion first;
    first.X = 100;
    first.Y = 100;
    first.Caption = TShortText("Caption");
    first.Points = {{50, 50}, {150, 50}, {150, 150}, {50, 150}};
    TRegion second;
    // The second marker stands outside its own polygon, so its disc cannot fall on the pixels
    // checked below.
    second.X = 300;
    second.Y = 250;
    second.Points = {{90, 70}, {250, 70}, {250, 120}, {90, 120}};
    DrawMap(canvas, {first}, 0, 0);
    EXPECT_EQ(At(99, 99), Red);
    DrawMap(canvas, {first, second}, 0, 0);
    // The image is not cleared between the two maps, so the first region's disc, caption and right
    // edge at x = 150 must all be painted over. The loops keep one pixel inside the outline, which
    // is black.
    for (int y = 71; y < 120; ++y)
        for (int x = 91; x < 250; ++x) ASSERT_EQ(At(x, y), White) << x << "," << y;
}

TEST_F(ImageCanvas, ExtremeCoordinatesDrawTheirVisiblePartQuickly)
{
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    const auto start = ThreadCpuTime();
    canvas.Brush.SetColor(clWhite);
    // A triangle whose far corners lie at the ends of the range; its left
    // edge crosses the surface as the vertical line x = 100.
    const std::vector<TPoint> huge{{100, Min}, {Max, 0}, {100, Max}};
    canvas.Polygon(huge);
    EXPECT_EQ(At(100, 150), Black);
    EXPECT_EQ(At(99, 150), Background);
    EXPECT_EQ(At(101, 150), White);
    // The last pixel of the 400 x 300 image is still inside, as the slanting edges meet far off to
    // the right at Max.
    EXPECT_EQ(At(399, 299), White);

    canvas.Brush.SetColor(clRed);
    canvas.Ellipse(Min, Min, Max, Max); // covers the whole surface
    EXPECT_EQ(At(200, 150), Red);
    // Both captions lie wholly off the surface. No pixel is checked for them; they only have to
    // come back within the time limit.
    canvas.TextOut(Max, Min, "far away");
    canvas.TextOut(Min, Max, "far away");
    // Work that grew with the figures' size would take hours.
    EXPECT_LT(ThreadCpuTime() - start, std::chrono::seconds(10));
}

TEST_F(ImageCanvas, EllipseBoxWhoseCornersWrappedRoundDrawsNothing)
{
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    canvas.Brush.SetColor(clRed);
    // A marker at the end of the range: x + r + 1 wrapped round to the other end.
    canvas.Ellipse(Max - 7, 100, Min + 5, 113);
    canvas.Ellipse(100, Max - 7, 113, Min + 5);
    canvas.Ellipse(Max - 7, Max - 7, Min + 5, Min + 5);
    // Reversed edges without any wrap, 120 to 110, are treated the same way.
    canvas.Ellipse(120, 100, 110, 113);
    EXPECT_TRUE(Touched().isEmpty());
}

} // namespace
