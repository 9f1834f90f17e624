/*
 * Loads the map in SAMPLE_MAP_DIR, from inside that directory, and checks that it gives
 * RegionCount regions, each with a caption, a name and at least three points.
 */
#include "region/region_loader.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

TEST(SampleMap, LoadsCompletely)
{
    TRegionTable regions;
    const TCurrentDirectory inSample(SAMPLE_MAP_DIR);
    ASSERT_NO_THROW(LoadRegions(regions));
    ASSERT_EQ(regions.size(), RegionCount);
    for (const TRegion& region : regions) {
        EXPECT_FALSE(region.Caption.Empty());
        EXPECT_FALSE(region.Name.Empty());
        EXPECT_GE(region.Points.size(), 3U) << region.Caption.View();
    }
}

} // namespace
