#pragma once

#include "font_description.h"

#include <functional>
#include <memory>
#include <string>

class TButtonPeer;
class TForm;

// A push button on a form. While it has the keyboard focus it takes every
// key: Space and Enter click it, and nothing it types reaches the form.
// Made by its form (TForm::AddButton), which owns it.
class TButton {
public:
    explicit TButton(TForm& owner);
    TButton(const TButton&) = delete;
    TButton& operator=(const TButton&) = delete;
    ~TButton();

    std::function<void()> OnClick;

    // Left and Top count from the form's stored scroll position.
    void SetBounds(int left, int top, int width, int height);
    // UTF-8.
    void SetCaption(const std::string& caption);
    void SetFont(const TFontDescription& font);
    bool Visible() const;
    void SetVisible(bool visible);

    TButtonPeer& Peer() { return *peer_; }

private:
    std::unique_ptr<TButtonPeer> peer_;
};
