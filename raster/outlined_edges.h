#pragma once

#include "geometry/point.h"
#include "raster/edge_slot.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The long edges whose outline a polygon has marked lately: marking an
// outline pixel again changes nothing, so an edge drawn again, either way
// round, need not be walked again. A fixed table: an edge whose place
// another takes is simply walked again if it comes back.
class TOutlinedEdges {
public:
    // Whether the edge was outlined lately; from now on it is.
    bool Seen(TPoint a, TPoint b)
    {
        OrderEnds(a, b);
        TSlot& slot = slots_[EdgeSlot(a, b, SlotCount)];
        if (slot.Polygon == polygon_.Now() && slot.A == a && slot.B == b) return true;
        slot = {a, b, polygon_.Now()};
        return false;
    }

    // The next polygon's edges are its own.
    void NextPolygon()
    {
        polygon_.Next([this] { slots_ = {}; });
    }

private:
    static constexpr std::size_t SlotCount = 1024;
    struct TSlot {
        TPoint A, B;
        std::uint32_t Polygon = 0; // the polygon that outlined it; 0 for none
    };
    std::array<TSlot, SlotCount> slots_{};
    TPolygonNumber polygon_;
};
