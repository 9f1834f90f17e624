#include "form.h"

#include "form_drawing.h"

#include "button.h"
#include "error_report.h"
#include "form_peer.h"
#include "pixel_host.h"
#include "pixel_palette.h"
#include "system.h"

#include <algorithm>

TForm::TForm() : TForm(ThisBackend().MakeFormPeer(*this)) {}

TForm::TForm(std::unique_ptr<TFormPeer> peer)
    : peer_(std::move(peer)), drawing_(std::make_unique<TDrawing>(peer_->PixelHost(), peer_->Glyphs(), peer_->Palette()))
{
    peer_->SetBackground(drawing_->canvas.BackgroundPixel());
    CoverClientArea();
}

TForm::~TForm() = default;

TCanvas& TForm::Canvas()
{
    return drawing_->frame.Canvas();
}

TFormPeer& TForm::Peer(TBadge<TPeers>)
{
    return *peer_;
}

TFormPeer& TPeers::Of(TForm& form)
{
    return form.Peer(TBadge<TPeers>());
}

void TForm::SetCaption(const std::string& caption)
{
    peer_->SetCaption(caption);
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    peer_->SetBounds({ToClientUnits(left), ToClientUnits(top), ToClientUnits(width), ToClientUnits(height)});
}

// Clearing from now on gives the new colour; the next clear covers the
// whole surface, which still shows the old one.
void TForm::SetColor(TColor color)
{
    BringUpToDate();
    drawing_->canvas.SetBackground(color);
    peer_->SetBackground(drawing_->canvas.BackgroundPixel());
    if (peer_->PixelHost().Made()) drawing_->frame.HoldWhole();
    Repaint();
}

// What was drawn before stays in the font it was drawn in.
void TForm::SetFont(const TFontDescription& font)
{
    BringUpToDate();
    font_ = font;
    peer_->SetFont(font_);
    drawing_->canvas.FontChanged();
    drawing_->frame.SurfaceChanged();
}

void TForm::SetStoredScrollPosition(int left, int top)
{
    storedScrollLeft_ = left;
    storedScrollTop_ = top;
}

void TForm::SetWindowState(TWindowState state)
{
    windowState_ = state;
    if (shown_) peer_->ApplyWindowState(state);
}

void TForm::Repaint()
{
    drawing_->frame.Clear();
    Invalidate();
}

TButton& TForm::AddButton()
{
    controls_.push_back(std::make_unique<TButton>(*this));
    return *controls_.back();
}

void TForm::RaiseCreate()
{
    if (OnCreate) RunHandler(OnCreate);
}

void TForm::ShowInRecordedState()
{
    peer_->Show(windowState_);
    FirstShown();
}

void TForm::KeyTyped(TBadge<TFormPeer>, char key)
{
    RunHandler([&] {
        if (OnKeyPress) OnKeyPress(key);
    });
    Invalidate();
}

void TForm::HandlerDone(TBadge<TButton>)
{
    Invalidate();
}

void TForm::BringUpToDate()
{
    if (!drawing_->frame.Pending()) return;
    const TRetainedFrame::TDamage damage = drawing_->frame.Present();
    drawing_->unshown.Add(damage.Cleared);
    drawing_->unshown.Add(damage.Drawn);
}

// What the next present changes goes to the screen at the system's next
// paint, which any number of handlers may come before.
void TForm::Invalidate()
{
    const TRetainedFrame::TDamage pending = drawing_->frame.PendingDamage();
    drawing_->unshown.Add(pending.Cleared);
    drawing_->unshown.Add(pending.Drawn);
    if (!drawing_->unshown.Empty()) peer_->Invalidate(drawing_->unshown.Areas());
}

void TForm::BringSurfaceUpToDate(TBadge<TFormPeer>)
{
    BringUpToDate();
}

TDamageList TForm::TakeUnshown(TBadge<TFormPeer>)
{
    BringUpToDate();
    const TDamageList unshown = drawing_->unshown;
    drawing_->unshown.Clear();
    return unshown;
}

// The surface covers at least the client area; what was drawn before it
// grew is cut to its former size.
void TForm::CoverClientArea()
{
    const TClientSize client = peer_->ClientSize();
    const TSurfaceRect needed = peer_->ToSurfacePixels({0, 0, client.Width, client.Height});
    const TSurfaceRect extent = peer_->PixelHost().Extent();
    if (needed.Right <= extent.Right && needed.Bottom <= extent.Bottom) return;
    BringUpToDate();
    peer_->GrowSurface(std::max(needed.Right, extent.Right), std::max(needed.Bottom, extent.Bottom));
    drawing_->frame.SurfaceChanged();
}

// On a screen of another density, the controls and what is drawn from now
// on take that screen's sizes; what was drawn stays as it is.
void TForm::DensityChanged(TBadge<TFormPeer>)
{
    BringUpToDate();
    peer_->SetFont(font_);
    drawing_->canvas.FontChanged();
    drawing_->frame.SurfaceChanged();
    for (const auto& control : controls_) control->DensityChanged({});
    UpdateScrolling();
}
