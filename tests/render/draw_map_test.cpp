/*
 * Runs DrawMap on a canvas that records its calls, and checks their order, points, text and brush.
 * Each region drawn gives three calls in a row: the polygon of its points, the ellipse of its
 * marker and its caption, all moved by the offset. Region i therefore has the calls 3i, 3i + 1 and
 * 3i + 2, and the tests index by that, so one more call per region would shift them all. The
 * marker and the caption's place depend on the text height the canvas reports.
 */
#include "render/draw_map.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/sample_map.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using TKind = TRecordingCanvas::TKind;

TRegion MakeRegion(std::int32_t x, std::int32_t y, std::vector<TMapPoint> points, std::string_view caption)
{
    TRegion region;
    region.X = x;
    region.Y = y;
    region.Points = std::move(points);
    region.Caption = TShortText(caption);
    return region;
}

// The offset 250 turns the point (300, 260) into (50, 10) and the marker's (400, 300) into (150,
// 50). The ellipse's box runs from 7 before that to 6 after it, and the caption starts 13 to the
// right and 13 above, as in the case of height 13 below.
TEST(DrawMap, WorkedExample)
{
    TRecordingCanvas canvas;
    const TRegionTable table{MakeRegion(400, 300, {{300, 260}, {420, 260}, {420, 340}}, "Region")};
    DrawMap(canvas, table, 250, 250);

    ASSERT_EQ(canvas.Calls.size(), 3U);
    const auto& polygon = canvas.Calls[0];
    EXPECT_EQ(polygon.Kind, TKind::Polygon);
    EXPECT_EQ(polygon.Points, (std::vector<TPoint>{{50, 10}, {170, 10}, {170, 90}}));
    EXPECT_EQ(polygon.BrushColor, clWhite);
    EXPECT_EQ(polygon.BrushStyle, bsSolid);

    const auto& disc = canvas.Calls[1];
    EXPECT_EQ(disc.Kind, TKind::Ellipse);
    EXPECT_EQ(disc.Points, (std::vector<TPoint>{{143, 43}, {156, 56}}));
    EXPECT_EQ(disc.BrushColor, clRed);
    EXPECT_EQ(disc.BrushStyle, bsSolid);

    const auto& caption = canvas.Calls[2];
    EXPECT_EQ(caption.Kind, TKind::TextOut);
    EXPECT_EQ(caption.Points, (std::vector<TPoint>{{163, 37}}));
    EXPECT_EQ(caption.Text, "Region");
    EXPECT_EQ(caption.BrushStyle, bsClear);
}

TEST(DrawMap, MarkerSizeFollowsTheTextHeight)
{
    struct Case {
        int height;
        TPoint boxTopLeft, boxBottomRight, caption;
    };
    // For a height h the box runs from -(h / 2 + 1) to h / 2 in whole numbers, and the caption
    // stands at (h, -h): 13 gives -7 and 6, 16 gives -9 and 8. Even a height of 0 leaves a box
    // from -1 to 0.
    for (const Case& c : {Case{13, {-7, -7}, {6, 6}, {13, -13}}, Case{16, {-9, -9}, {8, 8}, {16, -16}},
                          Case{0, {-1, -1}, {0, 0}, {0, 0}}}) {
        TRecordingCanvas canvas;
        canvas.Height = c.height;
        DrawMap(canvas, {MakeRegion(100, 200, {}, "x")}, 100, 200); // marker point at the offset
        ASSERT_EQ(canvas.Calls.size(), 3U);
        EXPECT_EQ(canvas.Calls[1].Points, (std::vector<TPoint>{c.boxTopLeft, c.boxBottomRight})) << c.height;
        EXPECT_EQ(canvas.Calls[2].Points[0], c.caption) << c.height;
    }
}

TEST(DrawMap, DrawsOnlyTheEntriesThereAreInTableOrder)
{
    TRegionTable table;
    for (int i = 0; i < 5; ++i) table.push_back(MakeRegion(i, i, {{i, i}}, std::to_string(i)));
    TRecordingCanvas canvas;
    DrawMap(canvas, table, 0, 0);
    ASSERT_EQ(canvas.Calls.size(), 15U);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(canvas.Calls[3 * i].Points[0], (TPoint{i, i}));
        EXPECT_EQ(canvas.Calls[3 * i + 2].Text, std::to_string(i));
    }
    EXPECT_EQ(canvas.TextHeightCalls, 5); // measured anew for each region
}

TEST(DrawMap, DrawsNoMoreThanTheRegionCount)
{
    // Four entries too many: they must get no calls at all.
    TRegionTable table(RegionCount + 4);
    TRecordingCanvas canvas;
    DrawMap(canvas, table, 0, 0);
    EXPECT_EQ(canvas.Calls.size(), 3 * RegionCount);
}

// A canvas that draws only point lists is handed each region's points less
// the offset, in the table's order, a polygon for every region, the empty
// ones too: the sample map at the button's offset and past the wrap.
TEST(DrawMap, ACanvasOfPointListsIsGivenEveryRegionsPointsLessTheOffset)
{
    const TRegionTable& map = SampleMap();
    // The second offset takes the X differences out of the 32-bit range: 10 less (minimum + 3) is
    // 2 147 483 655, which wraps to minimum + 7.
    for (const auto& [ox, oy] : {std::pair{250, 250}, std::pair{std::numeric_limits<std::int32_t>::min() + 3, -40}}) {
        TRecordingCanvas canvas;
        DrawMap(canvas, map, ox, oy);
        ASSERT_EQ(canvas.Calls.size(), 3 * map.size());
        for (std::size_t i = 0; i < map.size(); ++i) {
            std::vector<TPoint> shifted;
            // Subtracted as unsigned numbers, which wrap by definition; the same overflow in
            // signed numbers would be undefined behaviour in the test itself.
            for (const TMapPoint& p : map[i].Points)
                shifted.push_back(
                    {static_cast<std::int32_t>(static_cast<std::uint32_t>(p.X) - static_cast<std::uint32_t>(ox)),
                     static_cast<std::int32_t>(static_cast<std::uint32_t>(p.Y) - static_cast<std::uint32_t>(oy))});
            EXPECT_EQ(canvas.Calls[3 * i].Kind, TKind::Polygon) << i;
            EXPECT_EQ(canvas.Calls[3 * i].Points, shifted) << i;
        }
    }
}

// Leaving out an empty polygon or caption would break the three calls per region.
TEST(DrawMap, EmptyOutlineAndEmptyCaptionStillGetTheirCalls)
{
    TRecordingCanvas canvas;
    DrawMap(canvas, {MakeRegion(10, 10, {}, "")}, 0, 0);
    ASSERT_EQ(canvas.Calls.size(), 3U);
    EXPECT_TRUE(canvas.Calls[0].Points.empty());
    EXPECT_EQ(canvas.Calls[1].Kind, TKind::Ellipse);
    EXPECT_TRUE(canvas.Calls[2].Text.empty());
}

TEST(DrawMap, SecondCallRepeatsTheFirstWhateverTheBrushWasLeft)
{
    const TRegionTable table{MakeRegion(5, 6, {{1, 2}, {3, 4}, {5, 0}}, "a"), MakeRegion(7, 8, {{0, 0}}, "b")};
    TRecordingCanvas canvas;
    DrawMap(canvas, table, 3, 4);
    // The caption leaves the brush clear, so the second call starts from a brush its polygons
    // cannot use and has to set colour and style again.
    EXPECT_EQ(canvas.Brush.Style(), bsClear);
    const auto first = canvas.Calls;
    canvas.Calls.clear();
    DrawMap(canvas, table, 3, 4);
    ASSERT_EQ(canvas.Calls.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(canvas.Calls[i].Points, first[i].Points);
        EXPECT_EQ(canvas.Calls[i].BrushColor, first[i].BrushColor);
        EXPECT_EQ(canvas.Calls[i].BrushStyle, first[i].BrushStyle);
    }
}

// With the offset (1, -1), Min - 1 wraps to Max and Max + 1 to Min, so the first point (Min, Max)
// lands on (Max, Min). From the marker there, the box's right edge is Max + 6, which is Min + 5,
// and its top is Min - 7, which is Max - 6.
TEST(DrawMap, CoordinatesWrapAroundWithoutUndefinedBehaviour)
{
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    TRecordingCanvas canvas;
    DrawMap(canvas, {MakeRegion(Min, Max, {{Min, Max}, {Max, Min}}, "x")}, 1, -1);
    ASSERT_EQ(canvas.Calls.size(), 3U);
    EXPECT_EQ(canvas.Calls[0].Points, (std::vector<TPoint>{{Max, Min}, {Max - 1, Min + 1}}));
    // The marker position (Max, Min): the box and the caption wrap round.
    EXPECT_EQ(canvas.Calls[1].Points, (std::vector<TPoint>{{Max - 7, Max - 6}, {Min + 5, Min + 6}}));
    EXPECT_EQ(canvas.Calls[2].Points[0], (TPoint{Min + 12, Max - 12}));
}

TEST(DrawMap, ErrorFromTheCanvasPassesOutUnchanged)
{
    TRecordingCanvas canvas;
    canvas.FailAtCall = 4; // the second region's polygon
    const TRegionTable table{MakeRegion(1, 1, {{1, 1}}, "a"), MakeRegion(2, 2, {{2, 2}}, "b")};
    EXPECT_THROW(DrawMap(canvas, table, 0, 0), std::runtime_error);
    // The first region's calls stay recorded, the failing one is not, and nothing is drawn after
    // it.
    EXPECT_EQ(canvas.Calls.size(), 3U);
}

} // namespace
