/*
 * Holds a button's bounds, font and visibility and passes changes to its native peer, while the
 * owning form does the scrolling and positioning and is told of clicks and focus.
 */
#include "platform/button.h"

#include "backend/form_peer.h"
#include "platform/error_report.h"
#include "platform/form.h"

TButton::TButton(TForm& owner) : owner_(owner), peer_(TPeers::Of(owner).MakeButtonPeer(*this)) {}

TButton::~TButton() = default;

TButtonPeer& TButton::Peer(TBadge<TPeers>)
{
    return *peer_;
}

TButtonPeer& TPeers::Of(TButton& button)
{
    return button.Peer(TBadge<TPeers>());
}

void TButton::SetBounds(int left, int top, int width, int height)
{
    storedBounds_ = {left, top, width, height};
    const bool first = !placed_;
    // Set before the form is told, because its layout skips controls that are not Shown().
    placed_ = true;
    owner_.ControlPlaced({});
    // Shown only once it has its bounds: a native control shown without
    // them would first measure itself, which costs Qt a font look-up.
    if (first) peer_->SetShown(visible_);
}

void TButton::SetCaption(const std::string& caption)
{
    peer_->SetCaption(caption);
}

void TButton::SetFont(const TFontDescription& font)
{
    font_ = font;
    peer_->SetFont(font_, owner_.ClientDpi());
}

void TButton::DensityChanged(TBadge<TForm>)
{
    peer_->SetFont(font_, owner_.ClientDpi());
}

void TButton::SetVisible(bool visible)
{
    if (visible == visible_) return;
    // Taken before the form resettles its scrolling, which can shift the area it must clear.
    const TClientRect former = owner_.ClientBoundsOf(*this);
    visible_ = visible;
    if (placed_) peer_->SetShown(visible);
    owner_.ControlVisibilityChanged({}, *this, former);
}

void TButton::Click(TBadge<TButtonPeer>)
{
    if (OnClick) RunHandler(OnClick);
    // Reached even when the handler throws, since RunHandler reports the error and returns.
    owner_.HandlerDone({});
}

void TButton::FocusEntered(TBadge<TButtonPeer>)
{
    owner_.ControlFocused({}, *this);
}
