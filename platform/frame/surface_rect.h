#pragma once

#include <algorithm>
#include <cstdint>

// A rectangle of surface pixels, right and bottom exclusive. 64-bit, so that
// the box of any figure with 32-bit corners has room, however far it lies.
struct TSurfaceRect {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = 0;
    std::int64_t Bottom = 0;

    bool Empty() const { return Left >= Right || Top >= Bottom; }
    friend bool operator==(const TSurfaceRect&, const TSurfaceRect&) = default;
};

inline bool Within(const TSurfaceRect& inner, const TSurfaceRect& outer)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

inline TSurfaceRect Union(const TSurfaceRect& a, const TSurfaceRect& b)
{
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

inline TSurfaceRect Intersection(const TSurfaceRect& a, const TSurfaceRect& b)
{
    const TSurfaceRect common{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                              std::min(a.Bottom, b.Bottom)};
    return common.Empty() ? TSurfaceRect{} : common;
}
