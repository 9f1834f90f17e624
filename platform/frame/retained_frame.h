#pragma once

#include "frame/draw_list.h"
#include "frame/kept_picture.h"
#include "frame/move.h"
#include "frame/surface_rect.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TDrawTarget;

// What a retained surface shows, from one frame to the next. Drawing and
// clearing are recorded, and the next present brings the surface up to
// date with their net result, touching only the bounds of what the surface
// held since its last clear and of what was drawn since. Any number of
// handlers may draw between two presents; their calls are drawn in order.
//
// A frame that clears the whole surface and then only moves the list the
// surface shows, every call the same but moved by one vector, is a move:
// the present copies the pixels it keeps of that list, moved, and clears
// what they leave, instead of drawing the list again.
class TRetainedFrame {
public:
    explicit TRetainedFrame(TDrawTarget& surface);
    TRetainedFrame(const TRetainedFrame&) = delete;
    TRetainedFrame& operator=(const TRetainedFrame&) = delete;

    TCanvas& Canvas() { return Recording(); }
    // The whole surface to the background: what was drawn since the last
    // clear goes, and so does everything recorded so far.
    void Clear();
    // One area to the background, after what was recorded before.
    void ClearArea(const TSurfaceRect& area) { Recording().FillBackground(area); }
    // The surface holds something everywhere (its background colour has
    // changed, say): the next clear covers all of it.
    void HoldWhole();
    // What the surface's drawing depends on changed (its font, palette,
    // density or size): the frames from now on are drawn in full, until
    // one drawn so is moved.
    void SurfaceChanged();

    // What the next present changes, cut to the surface.
    struct TDamage {
        TSurfaceRect Cleared;
        TSurfaceRect Drawn;
    };
    bool Pending() const { return clearPending_ || !Recording().Empty(); }
    TDamage PendingDamage() const;
    // Brings the surface up to date; returns what changed. A move writes
    // every pixel of both areas and no other.
    TDamage Present();
    // The texts the surface shows, in the order written, where it shows
    // one drawing; none where it shows several over each other.
    std::optional<std::vector<std::string>> ShownTexts() const;
    // Changes whenever another drawing is taken as the one shown (a move
    // of the one shown does not change it).
    std::uint64_t ShownDrawing() const { return shownDrawing_; }

private:
    TDrawList& Recording() { return lists_[recording_]; }
    const TDrawList& Recording() const { return lists_[recording_]; }
    TDrawList& Shown() { return lists_[1 - recording_]; }
    const TDrawList& Shown() const { return lists_[1 - recording_]; }
    bool Move(const TDamage& damage);
    bool DrawThroughPicture(const TDamage& damage);
    void TakeAsShown();

    TDrawTarget& surface_;
    // One records while the other is what the surface shows: they trade
    // places when a frame drawn on a surface that was all background is
    // presented.
    std::array<TDrawList, 2> lists_;
    int recording_ = 0;
    // Whether the surface shows the shown list, moved by shownMove_, over
    // the background and nothing else.
    bool showsList_ = false;
    std::uint64_t shownDrawing_ = 0;
    TMove shownMove_;
    TKeptPicture picture_;
    TSurfaceRect held_;
    bool clearPending_ = false;
};
