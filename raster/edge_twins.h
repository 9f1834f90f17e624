#pragma once

#include "geometry/point.h"
#include "raster/edge_slot.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

// Long edges held back, up to the polygon's last edge, for a twin: the same
// edge again, either way round, flips the very same crossings, so a pair of
// them flips none. An outline that runs back and forth over the same lines
// (a zig-zag hatching a square, a border traced twice) then costs its
// distinct edges' crossings, not every edge's. The table is of a fixed
// size: an edge that finds its place taken by another sends that one on.
class TEdgeTwins {
public:
    // mark(a, b) for the edge now, later, or never if its twin comes.
    template <class TMark>
    void Hold(TPoint a, TPoint b, TMark mark)
    {
        OrderEnds(a, b);
        const std::size_t index = EdgeSlot(a, b, SlotCount);
        TSlot& slot = slots_[index];
        if (slot.HeldIn == polygon_.Now()) {
            if (slot.A == a && slot.B == b) {
                slot.HeldIn = 0; // the pair flips nothing
                return;
            }
            mark(slot.A, slot.B);
        }
        slot = {a, b, polygon_.Now(), slot.ListedIn};
        if (slot.ListedIn != polygon_.Now()) {
            slot.ListedIn = polygon_.Now();
            listed_[listedCount_++] = static_cast<std::uint16_t>(index);
        }
    }

    // mark(a, b) for each edge still held; the next polygon starts afresh.
    template <class TMark>
    void Release(TMark mark)
    {
        for (std::size_t i = 0; i < listedCount_; ++i) {
            TSlot& slot = slots_[listed_[i]];
            if (slot.HeldIn == polygon_.Now()) mark(slot.A, slot.B);
            slot.HeldIn = 0;
        }
        listedCount_ = 0;
        polygon_.Next([this] { slots_ = {}; });
    }

private:
    static constexpr std::size_t SlotCount = 1024;
    struct TSlot {
        TPoint A, B;
        std::uint32_t HeldIn = 0;   // the polygon whose edge it holds; 0 for none
        std::uint32_t ListedIn = 0; // the polygon in whose list it stands
    };

    std::array<TSlot, SlotCount> slots_{};
    std::array<std::uint16_t, SlotCount> listed_{}; // each slot at most once a polygon
    std::size_t listedCount_ = 0;
    TPolygonNumber polygon_;
};
