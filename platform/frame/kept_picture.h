#pragma once

#include "frame/move.h"
#include "frame/surface_rect.h"

#include <cstdint>
#include <vector>

class TDrawList;
class TDrawTarget;

// The pixels a list draws over the background, kept off the surface for an
// area of their own: a frame that only moves the list copies them instead
// of drawing it again. The area counts in the surface's pixels as the list
// lay when the picture was made; the list may have moved since.
class TKeptPicture {
public:
    // Whether the picture holds the pixels of `area` of the surface, the
    // list moved to `move`.
    bool Covers(const TSurfaceRect& area, const TMove& move) const;
    // Keeps a copy of the surface's pixels in `area`, where the surface
    // shows the list moved to `move`: the picture from then on.
    void TakeFrom(TDrawTarget& surface, const TSurfaceRect& area, const TMove& move);
    // Makes the picture by drawing the list, moved to `move`, for that
    // area; false where it cannot be (the move takes a coordinate past 32
    // bits).
    bool Draw(TDrawTarget& surface, const TDrawList& list, const TSurfaceRect& area, const TMove& move);
    // Writes the kept pixels into `area` of the surface, at the place the
    // list moved to `move` puts them; Covers must hold for the two.
    void CopyOnto(TDrawTarget& surface, const TSurfaceRect& area, const TMove& move) const;
    void Drop() { kept_ = false; }
    // Makes room for a picture of that many pixels.
    void Reserve(std::size_t pixels);

private:
    void Resize(const TSurfaceRect& area, const TMove& move);
    std::int64_t Width() const { return area_.Right - area_.Left; }

    // Its storage stays when it is dropped, as a draw list's does.
    std::vector<std::uint32_t> pixels_;
    TSurfaceRect area_;
    TMove move_;
    bool kept_ = false;
};
