/*
 * Feeds rectangles one by one to a fresh damage list and compares the areas it then holds, order
 * included, with the expected ones.
 */
#include "frame/damage_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<TSurfaceRect> AfterAdding(const std::vector<TSurfaceRect>& added)
{
    TDamageList list;
    for (const TSurfaceRect& area : added) list.Add(area);
    return {list.Areas().begin(), list.Areas().end()};
}

TEST(DamageList, KeepsAreasApartUnlessTheirUnionCostsNoMore)
{
    struct Case {
        const char* what;
        std::vector<TSurfaceRect> added, kept;
    };
    // The two far squares cover 200 pixels but their union 12100, so both stay; side by side, both
    // counts are 200, and the tie joins them. An area of no width leaves nothing.
    const Case cases[] = {
        {"nothing", {{5, 5, 5, 9}, {}}, {}},
        {"far apart", {{0, 0, 10, 10}, {100, 100, 110, 110}}, {{0, 0, 10, 10}, {100, 100, 110, 110}}},
        {"a pan step's old and new bounds", {{40, 40, 900, 600}, {50, 40, 910, 600}}, {{40, 40, 910, 600}}},
        {"one inside another", {{0, 0, 100, 100}, {10, 10, 20, 20}}, {{0, 0, 100, 100}}},
        {"side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
    };
    for (const Case& c : cases) EXPECT_EQ(AfterAdding(c.added), c.kept) << c.what;
}

TEST(DamageList, PastEightAreasApartAllBecomeOne)
{
    std::vector<TSurfaceRect> added;
    // Gaps of 90 keep neighbours from joining early; the ninth area ends at 8 * 100 + 10 = 810,
    // the union's right edge.
    for (int i = 0; i < 9; ++i) added.push_back({i * 100, 0, i * 100 + 10, 10});
    EXPECT_EQ(AfterAdding({added.begin(), added.begin() + 8}).size(), 8U);
    EXPECT_EQ(AfterAdding(added), (std::vector<TSurfaceRect>{{0, 0, 810, 10}}));
}

} // namespace
