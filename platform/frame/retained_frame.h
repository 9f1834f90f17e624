#pragma once

#include "draw_list.h"
#include "draw_target.h"
#include "surface_rect.h"

// What a retained surface shows, from one frame to the next. Drawing and
// clearing are recorded, and the next present brings the surface up to
// date with their net result, touching only the bounds of what the surface
// held since its last clear and of what was drawn since. Any number of
// handlers may draw between two presents; their calls are drawn in order.
class TRetainedFrame {
public:
    explicit TRetainedFrame(TDrawTarget& surface) : surface_(surface), list_(surface) {}

    TCanvas& Canvas() { return list_; }
    // The whole surface to the background: what was drawn since the last
    // clear goes, and so does everything recorded so far.
    void Clear();
    // One area to the background, after what was recorded before.
    void ClearArea(const TSurfaceRect& area) { list_.FillBackground(area); }
    // The surface holds something everywhere (its background colour has
    // changed, say): the next clear covers all of it.
    void HoldWhole() { held_ = surface_.Extent(); }

    // What the next present changes, cut to the surface.
    struct TDamage {
        TSurfaceRect Cleared;
        TSurfaceRect Drawn;
    };
    bool Pending() const { return clearPending_ || !list_.Empty(); }
    TDamage PendingDamage() const;
    // Brings the surface up to date; returns what changed.
    TDamage Present();

private:
    TDrawTarget& surface_;
    TDrawList list_;
    TSurfaceRect held_;
    bool clearPending_ = false;
};
