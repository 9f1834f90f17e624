#pragma once

#include "canvas.h"
#include "colors.h"
#include "font_description.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

enum TWindowState { wsNormal, wsMaximized };

class TButton;
class TFormPeer;

// A top-level window whose client area scrolls over its controls and whose
// drawing is retained: what is drawn survives the window being covered,
// minimised or resized. Drawing counts in client coordinates whatever the
// scroll state. The window holds the keyboard focus itself only when no
// control in it can take it. Its toolkit state is kept by a peer that each
// window system defines.
class TForm {
public:
    TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm();

    std::function<void()> OnCreate;
    // Once for every character typed while the window itself has the focus.
    std::function<void(char& key)> OnKeyPress;

    // UTF-8.
    void SetCaption(const std::string& caption);
    // The outer bounds, frame included.
    void SetBounds(int left, int top, int width, int height);
    void SetColor(TColor color);
    void SetFont(const TFontDescription& font);
    // The scroll position the stored layout was made at; controls placed
    // afterwards count their position from it.
    void SetStoredScrollPosition(int left, int top);

    TWindowState WindowState() const { return windowState_; }
    // On a window not yet shown this only records the state.
    void SetWindowState(TWindowState state);

    // Clears the whole client area to the window's colour, at once.
    void Repaint();
    // Draws in device pixels, with the window's font scaled to the screen.
    TCanvas& Canvas();

    // A new button on the form, owned by it.
    TButton& AddButton();

    // Used by the creating application.
    void RaiseCreate();
    void ShowInRecordedState();

    TFormPeer& Peer() { return *peer_; }

private:
    std::unique_ptr<TFormPeer> peer_;
    // Declared after the peer, so they go first.
    std::vector<std::unique_ptr<TButton>> controls_;
    TWindowState windowState_ = wsNormal;
};
