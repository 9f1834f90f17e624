#include "retained_frame.h"

#include "draw_target.h"

#include <algorithm>

namespace {

// How far past the surface the kept picture of a list reaches on each
// side, where the list does, so that panning into it needs no drawing: an
// eighth of the surface's longer side (240 pixels on a 1920 x 1080 screen),
// so the picture holds at most about twice the surface.
TSurfaceRect WithPictureMargin(const TSurfaceRect& extent)
{
    const std::int64_t by = std::max(extent.Right - extent.Left, extent.Bottom - extent.Top) / 8;
    return {extent.Left - by, extent.Top - by, extent.Right + by, extent.Bottom + by};
}

bool Within(const TSurfaceRect& inner, const TSurfaceRect& outer)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

// `from` less `less`, as up to four rectangles: above, below, left, right.
std::array<TSurfaceRect, 4> Less(const TSurfaceRect& from, const TSurfaceRect& less)
{
    const TSurfaceRect cut = Intersection(from, less);
    if (cut.Empty()) return {from, {}, {}, {}};
    return {TSurfaceRect{from.Left, from.Top, from.Right, cut.Top},
            TSurfaceRect{from.Left, cut.Bottom, from.Right, from.Bottom},
            TSurfaceRect{from.Left, cut.Top, cut.Left, cut.Bottom},
            TSurfaceRect{cut.Right, cut.Top, from.Right, cut.Bottom}};
}

} // namespace

TRetainedFrame::TRetainedFrame(TDrawTarget& surface) : surface_(surface), lists_{TDrawList(surface), TDrawList(surface)}
{
}

void TRetainedFrame::Clear()
{
    if (showsList_)
        Recording().Follow(Shown());
    else
        Recording().Clear();
    clearPending_ = true;
}

void TRetainedFrame::HoldWhole()
{
    held_ = surface_.Extent();
    SurfaceChanged();
}

void TRetainedFrame::SurfaceChanged()
{
    Recording().StopFollowing();
    showsList_ = false;
    picture_.Drop();
}

TRetainedFrame::TDamage TRetainedFrame::PendingDamage() const
{
    const TSurfaceRect extent = surface_.Extent();
    return {clearPending_ ? Intersection(held_, extent) : TSurfaceRect{}, Intersection(Recording().Bounds(), extent)};
}

TRetainedFrame::TDamage TRetainedFrame::Present()
{
    const TDamage damage = PendingDamage();
    if (clearPending_ && Recording().FollowsAll() && Move(damage)) return damage;
    Recording().StopFollowing();
    if (clearPending_) {
        if (!damage.Cleared.Empty()) surface_.FillBackground(damage.Cleared);
        held_ = {};
        clearPending_ = false;
    }
    const bool onBackground = held_.Empty();
    Recording().DrawOnto(surface_);
    held_ = Union(held_, damage.Drawn);
    picture_.Drop();
    if (onBackground) {
        TakeAsShown();
    } else {
        showsList_ = false;
        Recording().Clear();
    }
    return damage;
}

// The surface now shows the list just drawn over the background; clears
// before its first figure changed nothing there.
void TRetainedFrame::TakeAsShown()
{
    recording_ = 1 - recording_;
    Shown().DropLeadingClears();
    Recording().Clear();
    shownMove_ = {};
    showsList_ = !Shown().Empty();
    held_ = Intersection(Shown().Bounds(), surface_.Extent());
}

// The shown list's pixels, moved: from the kept picture, made at the first
// move from what the surface shows where all of the list is on it, or
// drawn around where the list now lies.
bool TRetainedFrame::Move(const TDamage& damage)
{
    const TMove to = Recording().Move();
    const TSurfaceRect extent = surface_.Extent();
    if (!picture_.Covers(damage.Drawn, to)) {
        const TSurfaceRect shownNow = Moved(Shown().Bounds(), shownMove_);
        if (Within(shownNow, extent))
            picture_.TakeFrom(surface_, shownNow, shownMove_);
        else if (!picture_.Draw(surface_, Shown(),
                                Intersection(Moved(Shown().Bounds(), to), WithPictureMargin(extent)), to))
            return false;
        if (!picture_.Covers(damage.Drawn, to)) return false;
    }
    picture_.CopyOnto(surface_, damage.Drawn, to);
    for (const TSurfaceRect& left : Less(damage.Cleared, damage.Drawn))
        if (!left.Empty()) surface_.FillBackground(left);
    held_ = damage.Drawn;
    shownMove_ = to;
    clearPending_ = false;
    Recording().Clear();
    return true;
}
