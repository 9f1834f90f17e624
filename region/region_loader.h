#pragma once

#include "region/point_budget.h"
#include "region/region.h"
#include "region/region_reader.h"

#include <cstddef>
#include <string>
#include <string_view>

// "raion<number>.krd", the number in decimal without leading zeros.
std::string RegionFileName(std::size_t number);

// Reads one region file's lines into `region`, checking the failure code
// after each group; a recorded failure raises EInOutError naming fileName.
// Its points come out of the budget, which raises EOutOfMemory where they
// would not fit.
void ReadRegion(TRegionReader& reader, TRegion& region, TPointBudget& budget, const std::string& fileName);

// Appends one entry per region file "raion1.krd" .. "raion23.krd" of the
// current directory. Files are read in order; the first failure stops the
// load with ELoadError, leaving the entries read so far (the last partial).
// The points come out of this machine's budget, or the one given.
void LoadRegions(TRegionTable& regions);
void LoadRegions(TRegionTable& regions, TPointBudget& budget);
