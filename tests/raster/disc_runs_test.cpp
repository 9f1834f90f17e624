#include "raster/disc_runs.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using TRun = std::tuple<std::int64_t, std::int64_t, std::int64_t, TEllipseRows::TPart>;

// Every odd side a disc may have, at places near and far, partly off the
// surface too: the kept runs are the ones the ellipse's rows give there.
TEST(DiscRuns, KeptRunsAreTheEllipsesRunsWhereverTheBoxLies)
{
    constexpr std::int64_t Width = 300, Height = 200;
    TDiscRuns discs;
    for (std::int64_t side = 1; side <= TDiscRuns::LargestSideKept; side += 2) {
        for (const auto& [x, y] : {std::pair<std::int64_t, std::int64_t>{10, 20},
                                   {-side / 2, 150},
                                   {250, -3},
                                   {1 << 30, 5},
                                   {-(std::int64_t{1} << 30) + 77, 1 << 29},
                                   {2147483000, -2147483000}}) {
            ASSERT_TRUE(TDiscRuns::Kept(x, y, x + side, y + side));
            // Far boxes are moved onto the surface's rows and columns the
            // way the wide coordinates of a far marker are.
            const std::int64_t shownX = (x % 997 + 997) % 997 - 300, shownY = (y % 499 + 499) % 499 - 150;
            std::vector<TRun> kept, rows;
            const auto into = [](std::vector<TRun>& runs) {
                return [&runs](std::int64_t row, std::int64_t left, std::int64_t right, TEllipseRows::TPart part) {
                    runs.emplace_back(row, left, right, part);
                };
            };
            discs.ForEachVisibleRun(x, y, Width, Height, side, into(kept));
            TEllipseRows(x, y, x + side, y + side).ForEachVisibleRun(Width, Height, into(rows));
            ASSERT_EQ(kept, rows) << "side " << side << " at " << x << ", " << y;
            kept.clear();
            rows.clear();
            discs.ForEachVisibleRun(shownX, shownY, Width, Height, side, into(kept));
            TEllipseRows(shownX, shownY, shownX + side, shownY + side).ForEachVisibleRun(Width, Height, into(rows));
            ASSERT_EQ(kept, rows) << "side " << side << " at " << shownX << ", " << shownY;
        }
    }
    EXPECT_FALSE(TDiscRuns::Kept(0, 0, 14, 14));   // an even side
    EXPECT_FALSE(TDiscRuns::Kept(0, 0, 13, 11));   // not square
    EXPECT_FALSE(TDiscRuns::Kept(0, 0, 257, 257)); // larger than kept
}

} // namespace
