/*
 * Works out how far a list of points may grow, under what is left of the map's budget and what one
 * list may take, asked anew at each call.
 */
#include "region/point_budget.h"

#include "region/region.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t SmallestGrowth = 16;

} // namespace

TPointBudget::TPointBudget(std::uint64_t mapBytes, TListBytes listBytes)
    : mapPoints_(mapBytes / sizeof(TMapPoint)), listBytes_(std::move(listBytes))
{
}

TPointBudget TPointBudget::ForThisMachine()
{
    return {MapBytesForThisSystem(), ListBytesForThisSystem};
}

std::size_t TPointBudget::Grow(std::size_t capacity, std::size_t needed, bool exact) const
{
    const std::uint64_t left = mapPoints_ > held_ ? mapPoints_ - held_ : 0;
    const std::uint64_t limit = std::min(left, listBytes_() / sizeof(TMapPoint));
    if (needed > limit) return 0;
    const std::uint64_t wanted =
        exact ? needed : std::max<std::uint64_t>({needed, std::uint64_t{2} * capacity, SmallestGrowth});
    // A full list of 100 points that needs 101 would double to 200; where the limit is 150, it
    // gets 150.
    return static_cast<std::size_t>(std::min(wanted, limit));
}
