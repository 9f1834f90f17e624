#include "retained_frame.h"

#include "draw_target.h"

void TRetainedFrame::Clear()
{
    list_.Clear();
    clearPending_ = true;
}

TRetainedFrame::TDamage TRetainedFrame::PendingDamage() const
{
    const TSurfaceRect extent = surface_.Extent();
    return {clearPending_ ? Intersection(held_, extent) : TSurfaceRect{}, Intersection(list_.Bounds(), extent)};
}

TRetainedFrame::TDamage TRetainedFrame::Present()
{
    const TDamage damage = PendingDamage();
    if (clearPending_) {
        if (!damage.Cleared.Empty()) surface_.FillBackground(damage.Cleared);
        held_ = {};
        clearPending_ = false;
    }
    list_.DrawOnto(surface_);
    list_.Clear();
    held_ = Union(held_, damage.Drawn);
    return damage;
}
