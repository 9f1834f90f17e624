#include "button.h"

#include "form_peer.h"

TButton::TButton(TForm& owner) : peer_(owner.Peer().MakeButtonPeer(*this)) {}

TButton::~TButton() = default;

void TButton::SetBounds(int left, int top, int width, int height)
{
    peer_->SetBounds(left, top, width, height);
}

void TButton::SetCaption(const std::string& caption)
{
    peer_->SetCaption(caption);
}

void TButton::SetFont(const TFontDescription& font)
{
    peer_->SetFont(font);
}

bool TButton::Visible() const
{
    return peer_->Visible();
}

void TButton::SetVisible(bool visible)
{
    peer_->SetVisible(visible);
}
