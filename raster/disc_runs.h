#pragma once

#include "raster/ellipse_rows.h"

#include <array>
#include <cstdint>
#include <vector>

// The runs of a disc, an ellipse in a square box of odd side (a map marker's
// box is 2r + 1 wide), kept per side once worked out. Such a disc's runs
// are the same wherever its box lies, so the kept runs, moved to the box,
// are exactly the runs TEllipseRows gives there.
class TDiscRuns {
public:
    static constexpr std::int64_t LargestSideKept = 255;

    static bool Kept(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    {
        const std::int64_t side = x2 - x1;
        return side == y2 - y1 && side > 0 && side <= LargestSideKept && side % 2 == 1;
    }

    // As TEllipseRows::ForEachVisibleRun, for a box that Kept accepts.
    template <class TVisit>
    void ForEachVisibleRun(std::int64_t x1, std::int64_t y1, std::int64_t width, std::int64_t height, std::int64_t side,
                           TVisit&& visit);

private:
    struct TRun {
        std::int32_t Row, Left, Right; // from the box's top-left corner; Right inclusive
        TEllipseRows::TPart Part;
    };
    const std::vector<TRun>& RunsOf(std::int64_t side);

    std::array<std::vector<TRun>, LargestSideKept + 1> runs_;
};

template <class TVisit>
void TDiscRuns::ForEachVisibleRun(std::int64_t x1, std::int64_t y1, std::int64_t width, std::int64_t height,
                                  std::int64_t side, TVisit&& visit)
{
    for (const TRun& run : RunsOf(side)) {
        const std::int64_t y = y1 + run.Row;
        if (y < 0 || y >= height) continue;
        const std::int64_t left = std::max<std::int64_t>(x1 + run.Left, 0);
        const std::int64_t right = std::min(x1 + run.Right, width - 1);
        if (left <= right) visit(y, left, right, run.Part);
    }
}
