/*
 * Clips polygons to a small box and checks that pixel centres within the surface stay on the same
 * side of the outline, which is what a fill depends on. The even-odd test and the distance to the
 * outline are computed here in doubles, directly from the vertices, as a reference that shares no
 * code with the clipper. The random series has a fixed seed, so a reported round can be run again.
 */
#include "polygon_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

struct TCentre {
    double X, Y;
};

bool InsideEvenOdd(const std::vector<TPoint>& polygon, TCentre c)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const double ax = polygon[j].X, ay = polygon[j].Y, bx = polygon[i].X, by = polygon[i].Y;
        // An edge counts when its ends lie on different sides of the centre's row, so a horizontal
        // edge is skipped and the division has no zero divisor. An edge from y 0 to y 10 counts
        // for a centre at 0.5. Each crossing to the right of the centre flips the answer.
        if ((ay > c.Y) != (by > c.Y) && c.X < ax + (c.Y - ay) * (bx - ax) / (by - ay)) inside = !inside;
    }
    return inside;
}

double DistanceToOutline(const std::vector<TPoint>& polygon, TCentre c)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const double ax = polygon[j].X, ay = polygon[j].Y, dx = polygon[i].X - ax, dy = polygon[i].Y - ay;
        const double length2 = dx * dx + dy * dy;
        // Two equal neighbouring vertices, or a polygon of one point, give a length of zero; t is
        // then 0 and the distance is to the point itself.
        const double t = length2 == 0 ? 0 : std::clamp(((c.X - ax) * dx + (c.Y - ay) * dy) / length2, 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(c.X - (ax + t * dx), c.Y - (ay + t * dy)));
    }
    return nearest;
}

constexpr TClipBox Box{-2, -2, 41, 31}; // a 40 x 30 surface and its margin

// Random polygons, some small, some reaching to the ends of 32 bits.
std::vector<TPoint> RandomPolygon(std::mt19937& random)
{
    std::uniform_int_distribution<int> count(1, 9);
    std::uniform_int_distribution<std::int32_t> near(-60, 100);
    std::uniform_int_distribution<std::int32_t> far(std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max());
    std::vector<TPoint> polygon(static_cast<std::size_t>(count(random)));
    for (TPoint& p : polygon) {
        // About one point in three takes both coordinates from the full 32-bit range, so an edge
        // can join a near point to a very far one.
        const bool wide = random() % 3 == 0;
        p = {wide ? far(random) : near(random), wide ? far(random) : near(random)};
    }
    return polygon;
}

TEST(PolygonClip, EveryPixelCentreInTheBoxKeepsItsSide)
{
    std::mt19937 random(7);
    std::vector<TPoint> clipped;
    for (int round = 0; round < 3000; ++round) {
        const std::vector<TPoint> polygon = RandomPolygon(random);
        ClipPolygon(polygon, Box, clipped);
        for (const TPoint& p : clipped) {
            ASSERT_GE(p.X, Box.Left);
            ASSERT_LE(p.X, Box.Right);
            ASSERT_GE(p.Y, Box.Top);
            ASSERT_LE(p.Y, Box.Bottom);
        }
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const TCentre c{x + 0.5, y + 0.5};
                // A cut point is rounded to a whole pixel: next to the
                // outline the side may move by that much.
                if (DistanceToOutline(polygon, c) <= 1) continue;
                const bool inside = !clipped.empty() && InsideEvenOdd(clipped, c);
                ASSERT_EQ(inside, InsideEvenOdd(polygon, c)) << "round " << round << " at " << x << "," << y;
            }
        }
    }
}

TEST(PolygonClip, LeavesAPolygonInsideTheBoxAsItIsAndDropsOneOutside)
{
    // The corners at x 40 and y 30 lie inside the box, which ends at 41 and 31, so the same
    // vertices must come back in the same order. The second triangle starts at x 100, beyond the
    // right side.
    const std::vector<TPoint> inside{{0, 0}, {40, 0}, {20, 30}};
    std::vector<TPoint> clipped;
    ClipPolygon(inside, Box, clipped);
    EXPECT_EQ(clipped, inside);
    ClipPolygon(std::vector<TPoint>{{100, 0}, {200, 0}, {150, 30}}, Box, clipped);
    EXPECT_TRUE(clipped.empty());
}

} // namespace
