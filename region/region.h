#pragma once

#include "geometry/point.h"
#include "region/short_text.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What one region file says about one district. The field order is the
// record's own, not the file's: line 5 gives ValueC before ValueA, line 6
// ValueD before ValueB, and ValueE (line 7) comes last, behind Points.
struct TRegion {
    TShortText Name;
    TShortText Caption;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t ValueA = 0;
    std::int32_t ValueB = 0;
    std::int32_t ValueC = 0;
    std::int32_t ValueD = 0;
    std::int32_t SavedA = 0;
    std::int32_t SavedB = 0;
    std::vector<TMapPoint> Points;
    std::int32_t ValueE = 0;
};

// Entry i comes from the region file numbered i + 1.
using TRegionTable = std::vector<TRegion>;

inline constexpr std::size_t RegionCount = 23;
