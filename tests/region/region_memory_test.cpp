// What a load of a large map takes from the machine: its peak is the points
// themselves, and the map is as large as the machine holds. Out of the
// memcheck stage, whose own bookkeeping would be measured.
#include "region/point_budget.h"
#include "region/region_loader.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The process's resident memory now and at its peak since the last reset,
// in bytes, as Linux counts them.
std::uint64_t StatusBytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stoull(line.substr(key.size() + 1)) * 1024;
    return 0;
}

// From now on, the peak counts from what is resident now.
bool ResetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

// The sample layout: region 1 as given, the other 22 with no points.
void WriteMap(const TTempDir& dir, const std::string& firstRegion)
{
    dir.Write(RegionFileName(1), firstRegion);
    for (std::size_t k = 2; k <= RegionCount; ++k) dir.Write(RegionFileName(k), "N\r\nC\r\n1 2\r\n0\r\n");
}

std::string Header(std::size_t count)
{
    return "N\r\nC\r\n1 2\r\n" + std::to_string(count) + "\r\n0 0\r\n0 0\r\n0\r\n";
}

// 20 000 000 vertex lines load with a peak near their 160 MB, not the one
// and a half to two times of a list grown as they come.
TEST(RegionMemory, ALoadPeaksAtItsPoints)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer keeps memory of its own beside each block";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "a sanitizer keeps memory of its own beside each block";
#endif
#endif
    constexpr std::size_t Count = 20'000'000;
    TTempDir dir;
    std::string region = Header(Count);
    region.reserve(region.size() + Count * 9);
    for (std::size_t i = 0; i < Count; ++i) region += "123 -45\r\n";
    WriteMap(dir, region);
    region = {};
    const TCurrentDirectory inMap(dir.Path());
    TRegionTable regions;
    const std::uint64_t before = StatusBytes("VmRSS");
    if (!ResetPeak()) GTEST_SKIP() << "this system cannot reset the peak it counts";
    LoadRegions(regions);
    const std::uint64_t peak = StatusBytes("VmHWM") - before;
    const std::uint64_t points = Count * sizeof(TMapPoint);
    ASSERT_EQ(regions[0].Points.size(), Count);
    EXPECT_EQ(regions[0].Points.back(), (TMapPoint{123, -45}));
    // Beside them: the window of the file's bytes, the threads' chunks, and
    // under qemu the emulator's own code; a list grown as its lines came
    // would peak at one and a half to two times the points.
    EXPECT_LE(peak, points + points / 4) << "the points are " << points << " bytes";
}

// 280 000 000 points (2.24 GB) are more than the old budget of 2 GiB for the
// whole map: they load where the machine has room for them.
TEST(RegionMemory, AListLargerThanTwoGiBLoadsWhereTheMachineHoldsIt)
{
    constexpr std::size_t Count = 280'000'000;
    const std::uint64_t needed = Count * sizeof(TMapPoint);
    if (ListBytesForThisSystem() < needed + (std::uint64_t{2} << 30))
        GTEST_SKIP() << "this machine has " << (ListBytesForThisSystem() >> 20) << " MiB for a list";
    TTempDir dir;
    WriteMap(dir, Header(Count) + "7 8\r\n"); // the rest are filled up with (0, 0)
    const TCurrentDirectory inMap(dir.Path());
    TRegionTable regions;
    LoadRegions(regions);
    ASSERT_EQ(regions[0].Points.size(), Count);
    EXPECT_EQ(regions[0].Points.front(), (TMapPoint{7, 8}));
    EXPECT_EQ(regions[0].Points.back(), (TMapPoint{0, 0}));
}

} // namespace
