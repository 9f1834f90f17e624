#pragma once

#include "window/client_geometry.h"
#include "window/font_description.h"

#include <functional>
#include <memory>
#include <string>

class TButtonPeer;
class TForm;
class TPeers;
template <class T>
class TBadge;

// A push button on a form. While it has the keyboard focus it takes every
// key: Space and Enter click it, and nothing it types reaches the form.
// Made by its form (TForm::AddButton), which owns it and places it.
class TButton {
public:
    explicit TButton(TForm& owner);
    TButton(const TButton&) = delete;
    TButton& operator=(const TButton&) = delete;
    ~TButton();

    std::function<void()> OnClick;

    // Places the button, in pixels of a 96-dpi screen; Left and Top count from the form's
    // stored scroll position. The button shows once placed.
    void SetBounds(int left, int top, int width, int height);
    // Takes the caption in UTF-8.
    void SetCaption(const std::string& caption);
    void SetFont(const TFontDescription& font);
    void SetVisible(bool visible);

    // What the user did, told by the peer.
    void Click(TBadge<TButtonPeer>);
    void FocusEntered(TBadge<TButtonPeer>);

    // Says whether the button is placed and not hidden.
    bool Shown() const { return placed_ && visible_; }
    const TClientRect& StoredBounds() const { return storedBounds_; }
    void DensityChanged(TBadge<TForm>);

    // For the backend and the form, through TPeers.
    TButtonPeer& Peer(TBadge<TPeers>);

private:
    TForm& owner_;
    std::unique_ptr<TButtonPeer> peer_;
    TFontDescription font_;
    TClientRect storedBounds_;
    bool placed_ = false;
    bool visible_ = true;
};
