#pragma once

#include "region/region_loader.h"
#include "tests/support/temp_dir.h"

// The bundled sample map, loaded once; SAMPLE_MAP_DIR is its folder.
inline const TRegionTable& SampleMap()
{
    static const TRegionTable regions = [] {
        TRegionTable table;
        const TCurrentDirectory inSample(SAMPLE_MAP_DIR);
        LoadRegions(table);
        return table;
    }();
    return regions;
}
