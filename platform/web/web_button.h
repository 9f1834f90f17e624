#pragma once

#include "backend/form_peer.h"
#include "platform/button.h"

// A button as an HTML button over the page's canvas.
class TWebButton final : public TButtonPeer {
public:
    explicit TWebButton(TButton& button);

    void SetCaption(const std::string& caption) override;
    void SetFont(const TFontDescription& font, int dpi) override;
    void MoveTo(const TClientRect& bounds) override;
    void SetShown(bool shown) override;
    void Focus() override;
    bool Focused() const override;

    // What the page tells it.
    void Clicked() { button_.Click(Badge()); }
    void FocusEntered() { button_.FocusEntered(Badge()); }

private:
    TButton& button_;
    int element_;
};
