#include "frame/retained_frame.h"

#include "frame/draw_target.h"

#include <algorithm>

namespace {

std::int64_t AreaOf(const TSurfaceRect& r)
{
    return r.Empty() ? 0 : (r.Right - r.Left) * (r.Bottom - r.Top);
}

TSurfaceRect Grown(const TSurfaceRect& r, std::int64_t by)
{
    return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by};
}

// What the kept picture of a list with these bounds holds: the list on the
// surface and, where it reaches past it, a margin round the surface, so
// that panning into it needs no drawing. The margin is at most an eighth of
// the surface's longer side (240 pixels on a 1920 x 1080 screen), and no
// wider than leaves the picture within the surface's size, so that it
// costs no more memory than the surface does.
TSurfaceRect PictureArea(const TSurfaceRect& bounds, const TSurfaceRect& extent)
{
    std::int64_t low = 0, high = std::max(extent.Right - extent.Left, extent.Bottom - extent.Top) / 8;
    while (low < high) {
        const std::int64_t margin = (low + high + 1) / 2;
        if (AreaOf(Intersection(bounds, Grown(extent, margin))) <= AreaOf(extent))
            low = margin;
        else
            high = margin - 1;
    }
    return Intersection(bounds, Grown(extent, low));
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
    picture_.Drop();
    if (!onBackground || !DrawThroughPicture(damage)) Recording().DrawOnto(surface_);
    held_ = Union(held_, damage.Drawn);
    if (onBackground) {
        TakeAsShown();
    } else {
        showsList_ = false;
        Recording().Clear();
    }
    return damage;
}

std::optional<std::vector<std::string>> TRetainedFrame::ShownTexts() const
{
    if (!showsList_) return std::nullopt;
    return Shown().Texts();
}

// A list drawn on a surface that is all background and that reaches past
// the surface is drawn into the kept picture and copied from there: so a
// pan of it only copies, from its first step on. What the copy gives is
// what drawing the list on the surface gives.
bool TRetainedFrame::DrawThroughPicture(const TDamage& damage)
{
    const TSurfaceRect bounds = Recording().Bounds();
    if (Within(bounds, surface_.Extent())) return false;
    picture_.Reserve(static_cast<std::size_t>(AreaOf(surface_.Extent())));
    if (!picture_.Draw(surface_, Recording(), PictureArea(bounds, surface_.Extent()), {})) return false;
    picture_.CopyOnto(surface_, damage.Drawn, {});
    return true;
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
    ++shownDrawing_;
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
        picture_.Reserve(static_cast<std::size_t>(AreaOf(extent)));
        const TSurfaceRect shownNow = Moved(Shown().Bounds(), shownMove_);
        if (Within(shownNow, extent))
            picture_.TakeFrom(surface_, shownNow, shownMove_);
        else if (!picture_.Draw(surface_, Shown(), PictureArea(Moved(Shown().Bounds(), to), extent), to))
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
