#include "form.h"

#include "error_report.h"
#include "form_peer.h"

TForm::TForm() : peer_(MakeFormPeer(*this)) {}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption)
{
    peer_->SetCaption(caption);
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    peer_->SetBounds(left, top, width, height);
}

void TForm::SetColor(TColor color)
{
    peer_->SetColor(color);
}

void TForm::SetFont(const TFontDescription& font)
{
    peer_->SetFont(font);
}

void TForm::SetStoredScrollPosition(int left, int top)
{
    peer_->SetStoredScrollPosition(left, top);
}

void TForm::SetWindowState(TWindowState state)
{
    windowState_ = state;
    peer_->ApplyWindowState(state);
}

void TForm::Repaint()
{
    peer_->Repaint();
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
    peer_->ShowInRecordedState(windowState_);
}
