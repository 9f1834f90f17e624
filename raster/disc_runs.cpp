/*
 * Works out a disc's runs on first request, in a box at the origin, and hands out the kept list
 * from then on.
 */
#include "raster/disc_runs.h"

const std::vector<TDiscRuns::TRun>& TDiscRuns::RunsOf(std::int64_t side)
{
    std::vector<TRun>& runs = runs_[static_cast<std::size_t>(side)];
    // Even side 1 yields one run, so an empty list means not yet worked out.
    if (runs.empty())
        TEllipseRows(0, 0, side, side)
            .ForEachVisibleRun(side, side,
                               [&](std::int64_t y, std::int64_t left, std::int64_t right, TEllipseRows::TPart part) {
                                   runs.push_back({static_cast<std::int32_t>(y), static_cast<std::int32_t>(left),
                                                   static_cast<std::int32_t>(right), part});
                               });
    return runs;
}
