#pragma once

#include "region.h"
#include "region_reader.h"

#include <cstddef>
#include <string>
#include <string_view>

// More vertices than this in one region cannot be meant; such a count ends
// the loading as out of memory at once instead of thrashing towards it.
inline constexpr std::int32_t MaxRegionVertices = 1 << 24;

// "raion<number>.krd", the number in decimal without leading zeros.
std::string RegionFileName(std::size_t number);

// Reads one region file's lines into `region`, checking the failure code
// after each group; a recorded failure raises EInOutError naming fileName.
void ReadRegion(TRegionReader& reader, TRegion& region, const std::string& fileName);

// Appends one entry per region file "raion1.krd" .. "raion23.krd" of the
// current directory. Files are read in order; the first failure stops the
// load with ELoadError, leaving the entries read so far (the last partial).
void LoadRegions(TRegionTable& regions);
