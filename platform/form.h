#pragma once

#include "canvas/canvas.h"
#include "canvas/colors.h"
#include "window/client_geometry.h"
#include "window/font_description.h"
#include "window/window_state.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TApplication;
class TButton;
class TDamageList;
class TFormPeer;
class TPeers;
struct TSurfaceRect;
template <class T>
class TBadge;

// A top-level window whose client area scrolls over its controls and whose
// drawing is retained: what is drawn survives the window being covered,
// minimised or resized. Drawing counts in client coordinates whatever the
// scroll state. The window holds the keyboard focus itself only when no
// control in it can take it.
//
// The form keeps its state and makes every decision of placement, scrolling,
// focus and drawing. Its canvas records into the retained frame, which
// brings the surface up to date when the window system paints; a peer that
// each window system defines does only what the system must (form_peer.h).
class TForm {
public:
    TForm();
    // On a peer of the caller's making rather than the backend's.
    explicit TForm(std::unique_ptr<TFormPeer> peer);
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm();

    std::function<void()> OnCreate;
    // Once for every character typed while the window itself has the focus.
    std::function<void(char& key)> OnKeyPress;

    // Takes the title in UTF-8.
    void SetCaption(const std::string& caption);
    // Sets the outer bounds, frame included, in pixels of a 96-dpi screen.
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

    // Adds a button to the form, which owns it.
    TButton& AddButton();

    // What the creating application does: raises the creation event, and
    // shows the window in its stored state once the program has started.
    void RaiseCreate(TBadge<TApplication>);
    void ShowInRecordedState(TBadge<TApplication>);

    // What the window system did, told by the peer.
    void Shown(TBadge<TFormPeer>);
    void ClientAreaResized(TBadge<TFormPeer>);
    void Activated(TBadge<TFormPeer>);
    void Scrolled(TBadge<TFormPeer>);
    // The window showed, or moved to another screen, or the page zoomed:
    // the form compares the peer's density and scale with the ones it
    // works at and follows them where they changed.
    void DensityMayHaveChanged(TBadge<TFormPeer>);
    // A key typed a character: the key handler is given its byte in the
    // system's single-byte code page, or nothing where the code page lacks it.
    void CharacterTyped(TBadge<TFormPeer>, char16_t character);
    // The surface with everything drawn so far on it, for a peer that reads it.
    void BringSurfaceUpToDate(TBadge<TFormPeer>);
    // For a paint: brings the surface up to date and returns the areas that
    // changed since the last paint, which the paint then copies to the screen.
    TDamageList TakeUnshown(TBadge<TFormPeer>);

    // What the form's buttons tell it.
    void ControlPlaced(TBadge<TButton>);
    void ControlVisibilityChanged(TBadge<TButton>, TButton& control, const TClientRect& formerClientArea);
    void ControlFocused(TBadge<TButton>, const TButton& control);
    void HandlerDone(TBadge<TButton>);

    TClientRect ClientBoundsOf(const TButton& control) const;
    int ClientDpi() const { return clientDpi_; }
    // Returns the device pixels that show any of the client rectangle.
    TSurfaceRect ToSurfacePixels(const TClientRect& area) const;
    // For the backend and the form's controls, through TPeers.
    TFormPeer& Peer(TBadge<TPeers>);

private:
    void BringUpToDate();
    void TellShownTexts();
    void Invalidate();
    void FirstShown();
    void CoverClientArea();
    // Captions are written in the font's colour, through the system's palette.
    void SetPeerFont();
    int ToClientUnits(int pixels) const;
    TClientRect ContentBoundsOf(const TButton& control) const;
    TClientSize ContentExtent() const;
    TClientRect ScrollPosition() const;
    void UpdateScrolling();
    void PositionControls();
    void ScrollIntoView(const TButton& control);
    void FocusFirstControlOrSelf();
    bool AShownControlHasTheFocus() const;

    std::unique_ptr<TFormPeer> peer_;
    // The canvas on the peer's surface, the frame that draws with it, and
    // what changed on the surface since the screen last showed it.
    struct TDrawing;
    std::unique_ptr<TDrawing> drawing_;
    // Declared after the peer, so they go first.
    std::vector<std::unique_ptr<TButton>> controls_;
    TWindowState windowState_ = wsNormal;
    TFontDescription font_;
    // The density and scale the layout, the fonts and the drawing follow.
    int clientDpi_;
    double deviceScale_;
    int storedScrollLeft_ = 0;
    int storedScrollTop_ = 0;
    bool shown_ = false;
    bool settling_ = false;
};
