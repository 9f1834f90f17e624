#pragma once

#include "button.h"
#include "form.h"

#include <memory>

// What a window system does for a button; see TButton.
class TButtonPeer {
public:
    virtual ~TButtonPeer() = default;
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetFont(const TFontDescription& font) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

// What a window system does for a form; see TForm. The peer calls the
// form's handlers, and the button's OnClick, itself.
class TFormPeer {
public:
    virtual ~TFormPeer() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual void SetColor(TColor color) = 0;
    virtual void SetFont(const TFontDescription& font) = 0;
    virtual void SetStoredScrollPosition(int left, int top) = 0;
    virtual void ApplyWindowState(TWindowState state) = 0;
    virtual void Repaint() = 0;
    virtual TCanvas& Canvas() = 0;
    virtual void ShowInRecordedState(TWindowState state) = 0;
    virtual std::unique_ptr<TButtonPeer> MakeButtonPeer(TButton& button) = 0;
};

// Each window system defines this.
std::unique_ptr<TFormPeer> MakeFormPeer(TForm& form);
