// Where a form's controls stand, how far its client area is scrolled over
// them, and which of them has the keyboard focus: decided here once for
// every window system.
#include "platform/form.h"

#include "backend/form_peer.h"
#include "platform/button.h"
#include "platform/form_drawing.h"

#include <algorithm>

namespace {

// The least change of the scroll position `start` that brings
// [low, low + length) into [start, start + visible); the low edge wins when
// it cannot all fit.
constexpr int ScrollToShow(int start, int visible, int low, int length)
{
    if (low < start || length > visible) return low;
    if (low + length > start + visible) return low + length - visible;
    return start;
}

constexpr int LayoutDpi = 96;

} // namespace

int TForm::ToClientUnits(int pixels) const
{
    const int dpi = ClientDpi();
    if (dpi == LayoutDpi) return pixels;
    // Rounded to the nearest unit, halves away from zero.
    const long long scaled = static_cast<long long>(pixels) * dpi;
    return static_cast<int>((scaled + (scaled < 0 ? -LayoutDpi / 2 : LayoutDpi / 2)) / LayoutDpi);
}

// Each edge of the stored layout is scaled on its own, so neighbouring
// controls stay flush at any density.
TClientRect TForm::ContentBoundsOf(const TButton& control) const
{
    const TClientRect& stored = control.StoredBounds();
    const int left = ToClientUnits(stored.Left) + ToClientUnits(storedScrollLeft_);
    const int top = ToClientUnits(stored.Top) + ToClientUnits(storedScrollTop_);
    const int right = ToClientUnits(stored.Right()) + ToClientUnits(storedScrollLeft_);
    const int bottom = ToClientUnits(stored.Bottom()) + ToClientUnits(storedScrollTop_);
    return {left, top, right - left, bottom - top};
}

TClientRect TForm::ScrollPosition() const
{
    return {peer_->ScrollPosition(TScrollAxis::Horizontal), peer_->ScrollPosition(TScrollAxis::Vertical), 0, 0};
}

TClientRect TForm::ClientBoundsOf(const TButton& control) const
{
    const TClientRect content = ContentBoundsOf(control);
    const TClientRect origin = ScrollPosition();
    return {content.Left - origin.Left, content.Top - origin.Top, content.Width, content.Height};
}

TClientSize TForm::ContentExtent() const
{
    TClientSize extent;
    for (const auto& control : controls_) {
        if (!control->Shown()) continue;
        const TClientRect bounds = ContentBoundsOf(*control);
        extent.Width = std::max(extent.Width, bounds.Right());
        extent.Height = std::max(extent.Height, bounds.Bottom());
    }
    return extent;
}

void TForm::UpdateScrolling()
{
    if (settling_) return;
    settling_ = true;
    // A scroll bar that comes or goes changes the room on the other axis:
    // settle both at once, so the client area has its final size when this
    // returns.
    const TClientSize extent = ContentExtent();
    for (int round = 0; round < 3; ++round) {
        const TClientSize visible = peer_->ClientSize();
        peer_->SetScrollRange(TScrollAxis::Horizontal, extent.Width, visible.Width);
        peer_->SetScrollRange(TScrollAxis::Vertical, extent.Height, visible.Height);
        if (peer_->ClientSize() == visible) break;
    }
    if (!shown_) {
        peer_->SetScrollPosition(TScrollAxis::Horizontal, ToClientUnits(storedScrollLeft_));
        peer_->SetScrollPosition(TScrollAxis::Vertical, ToClientUnits(storedScrollTop_));
    }
    CoverClientArea();
    PositionControls();
    settling_ = false;
}

void TForm::PositionControls()
{
    for (const auto& control : controls_)
        if (control->Shown()) TPeers::Of(*control).MoveTo(ClientBoundsOf(*control));
}

void TForm::ScrollIntoView(const TButton& control)
{
    const TClientRect r = ContentBoundsOf(control);
    const TClientSize visible = peer_->ClientSize();
    const TClientRect at = ScrollPosition();
    peer_->SetScrollPosition(TScrollAxis::Horizontal, ScrollToShow(at.Left, visible.Width, r.Left, r.Width));
    peer_->SetScrollPosition(TScrollAxis::Vertical, ScrollToShow(at.Top, visible.Height, r.Top, r.Height));
    PositionControls();
}

bool TForm::AShownControlHasTheFocus() const
{
    return std::any_of(controls_.begin(), controls_.end(),
                       [](const auto& control) { return control->Shown() && TPeers::Of(*control).Focused(); });
}

// The control that takes the focus is scrolled into view here, whether or
// not the system reports the focus moving: it does not when the focus was
// there already.
void TForm::FocusFirstControlOrSelf()
{
    for (const auto& control : controls_) {
        if (!control->Shown()) continue;
        TPeers::Of(*control).Focus();
        ScrollIntoView(*control);
        return;
    }
    peer_->FocusSelf();
}

void TForm::ControlPlaced(TBadge<TButton>)
{
    UpdateScrolling();
}

// The area the control leaves, and whatever the scroll bars give back to
// the client area, are cleared at once.
void TForm::ControlVisibilityChanged(TBadge<TButton>, TButton& control, const TClientRect& formerClientArea)
{
    if (!control.Shown() && !AShownControlHasTheFocus()) peer_->FocusSelf();
    const TClientSize before = peer_->ClientSize();
    UpdateScrolling();
    const TClientSize after = peer_->ClientSize();
    for (const TClientRect& area :
         {formerClientArea, TClientRect{before.Width, 0, after.Width - before.Width, after.Height},
          TClientRect{0, before.Height, after.Width, after.Height - before.Height}})
        if (area.Width > 0 && area.Height > 0) drawing_->frame.ClearArea(ToSurfacePixels(area));
    Invalidate();
}

void TForm::ControlFocused(TBadge<TButton>, const TButton& control)
{
    ScrollIntoView(control);
}

// The stored scroll position holds until the window first shows; from then
// on the focused control decides.
void TForm::Shown(TBadge<TFormPeer>)
{
    FirstShown();
}

void TForm::FirstShown()
{
    if (shown_) return;
    UpdateScrolling();
    shown_ = true;
    FocusFirstControlOrSelf();
}

void TForm::ClientAreaResized(TBadge<TFormPeer>)
{
    UpdateScrolling();
}

void TForm::Activated(TBadge<TFormPeer>)
{
    if (!AShownControlHasTheFocus()) FocusFirstControlOrSelf();
}

void TForm::Scrolled(TBadge<TFormPeer>)
{
    PositionControls();
}
