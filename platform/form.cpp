#include "form.h"

#include "backend.h"
#include "button.h"
#include "error_report.h"

TForm::TForm() : peer_(MakeFormPeer(*this)) {}

TForm::TForm(std::unique_ptr<TFormPeer> peer) : peer_(std::move(peer)) {}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption)
{
    peer_->SetCaption(caption);
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    peer_->SetBounds({ToClientUnits(left), ToClientUnits(top), ToClientUnits(width), ToClientUnits(height)});
}

void TForm::SetColor(TColor color)
{
    peer_->SetBackground(color);
    Repaint();
}

void TForm::SetFont(const TFontDescription& font)
{
    font_ = font;
    peer_->SetFont(font_);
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
    peer_->ClearSurface();
}

TCanvas& TForm::Canvas()
{
    return peer_->Canvas();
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
    Shown();
}

void TForm::KeyTyped(char key)
{
    RunHandler([&] {
        if (OnKeyPress) OnKeyPress(key);
    });
    HandlerDone();
}

void TForm::HandlerDone()
{
    peer_->Present();
}

// On a screen of another density, the controls and what is drawn from now
// on take that screen's sizes; what was drawn stays as it is.
void TForm::DensityChanged()
{
    peer_->SetFont(font_);
    for (const auto& control : controls_) control->DensityChanged();
    UpdateScrolling();
}
