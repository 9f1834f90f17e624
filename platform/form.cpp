#include "platform/form.h"

#include "platform/form_drawing.h"

#include "backend/form_peer.h"
#include "backend/system.h"
#include "pixel/pixel_host.h"
#include "pixel/pixel_palette.h"
#include "pixel/readable_palette.h"
#include "platform/button.h"
#include "platform/error_report.h"

#include <algorithm>
#include <cmath>

TForm::TForm() : TForm(ThisBackend().MakeFormPeer(*this)) {}

// The surface starts the size of the screen, so that no resize of the
// window within it grows the surface. The map is drawn in colours its
// captions read in, whatever the desktop's scheme.
TForm::TForm(std::unique_ptr<TFormPeer> peer)
    : peer_(std::move(peer)),
      drawing_(std::make_unique<TDrawing>(peer_->PixelHost(), peer_->Glyphs(), ReadableOnTheMap(peer_->Palette()))),
      clientDpi_(peer_->ClientDpi()),
      deviceScale_(peer_->DeviceScale())
{
    peer_->SetBackground(drawing_->canvas.BackgroundPixel());
    const TClientSize screen = peer_->ScreenSize();
    const TSurfaceRect first = ToSurfacePixels({0, 0, std::max(screen.Width, 1), std::max(screen.Height, 1)});
    peer_->GrowSurface(first.Right, first.Bottom);
    CoverClientArea();
}

// Device pixels that a client unit only partly covers count: the left and
// top edges round down, the right and bottom ones up.
TSurfaceRect TForm::ToSurfacePixels(const TClientRect& area) const
{
    if (area.Width <= 0 || area.Height <= 0) return {};
    const auto down = [this](int v) { return static_cast<std::int64_t>(std::floor(v * deviceScale_)); };
    const auto up = [this](int v) { return static_cast<std::int64_t>(std::ceil(v * deviceScale_)); };
    return {down(area.Left), down(area.Top), up(area.Right()), up(area.Bottom())};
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
    SetPeerFont();
    drawing_->canvas.FontChanged();
    drawing_->frame.SurfaceChanged();
}

void TForm::SetPeerFont()
{
    peer_->SetFont(font_, deviceScale_, drawing_->canvas.Palette().Pixel(font_.Color));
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

void TForm::RaiseCreate(TBadge<TApplication>)
{
    if (OnCreate) RunHandler(OnCreate);
}

void TForm::ShowInRecordedState(TBadge<TApplication>)
{
    peer_->Show(windowState_);
    FirstShown();
}

void TForm::CharacterTyped(TBadge<TFormPeer>, char16_t character)
{
    const auto byte = ThisBackend().CodePageByte(character);
    if (!byte) return;
    char key = static_cast<char>(*byte); // the handler may change it, as its signature allows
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
    TellShownTexts();
}

// Where the surface shows several drawings over each other, the texts of
// the last whole one stand.
void TForm::TellShownTexts()
{
    if (drawing_->frame.ShownDrawing() == drawing_->toldOfDrawing) return;
    drawing_->toldOfDrawing = drawing_->frame.ShownDrawing();
    std::optional<std::vector<std::string>> texts = drawing_->frame.ShownTexts();
    if (!texts || *texts == drawing_->toldTexts) return;
    drawing_->toldTexts = std::move(*texts);
    peer_->ShowTexts(drawing_->toldTexts);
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
    const TSurfaceRect needed = ToSurfacePixels({0, 0, client.Width, client.Height});
    const TSurfaceRect extent = peer_->PixelHost().Extent();
    if (needed.Right <= extent.Right && needed.Bottom <= extent.Bottom) return;
    BringUpToDate();
    peer_->GrowSurface(std::max(needed.Right, extent.Right), std::max(needed.Bottom, extent.Bottom));
    drawing_->frame.SurfaceChanged();
}

// On a screen of another density, the controls and what is drawn from now
// on take that screen's sizes; what was drawn stays as it is.
void TForm::DensityMayHaveChanged(TBadge<TFormPeer>)
{
    if (peer_->ClientDpi() == clientDpi_ && peer_->DeviceScale() == deviceScale_) return;
    BringUpToDate();
    clientDpi_ = peer_->ClientDpi();
    deviceScale_ = peer_->DeviceScale();
    SetPeerFont();
    drawing_->canvas.FontChanged();
    drawing_->frame.SurfaceChanged();
    for (const auto& control : controls_) control->DensityChanged({});
    UpdateScrolling();
}
