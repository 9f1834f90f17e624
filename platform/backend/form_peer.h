#pragma once

// The form's and the button's peers: what a window system does for them.
// The neutral form and button keep the state and decide; a peer only does
// what the window system must (native windows, their scroll bars and focus,
// the retained surface's pixels and their copy to the screen) and tells the
// neutral object what the system did. A peer never calls another peer.

#include "backend/badge.h"
#include "frame/surface_rect.h"
#include "window/client_geometry.h"
#include "window/font_description.h"
#include "window/window_state.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class TButton;
class TButtonPeer;
class TForm;
class TFormPeer;
class TGlyphSource;
class TPixelHost;
struct TPixelPalette;

// The one way from a form or button to its peer: for the backend that made
// the peer (its tests' accessors, such as QtWidgetOf, go through here), and
// for the form and its buttons, which reach each other's peers. It is a
// public static, so nothing but the include path keeps others from it:
// only the neutral face's own files, the backends and the tests that stand
// in for or reach a backend have backend/ among their include folders
// (the layer check holds app/, render/ and region/ to that).
class TPeers {
public:
    static TFormPeer& Of(TForm& form);
    static TButtonPeer& Of(TButton& button);
};

// A button's native control, a child of its form's native window. It tells
// the button what the user did (TButton::Click, FocusEntered).
class TButtonPeer {
public:
    virtual ~TButtonPeer() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    // `dpi` is the density the form's client units count in.
    virtual void SetFont(const TFontDescription& font, int dpi) = 0;
    virtual void MoveTo(const TClientRect& bounds) = 0;
    virtual void SetShown(bool shown) = 0;
    virtual void Focus() = 0;
    // Whether the keyboard focus of the button's window is on it, even
    // while that window is not the active one.
    virtual bool Focused() const = 0;

protected:
    static TBadge<TButtonPeer> Badge() { return {}; }
};

// A form's native window: its client area shows the retained surface, and
// the form's controls are its children. It tells the form what the system
// did (TForm::ClientAreaResized, Activated, Scrolled, CharacterTyped), and on
// its paint has the form bring the surface up to date before it copies.
class TFormPeer {
public:
    virtual ~TFormPeer() = default;
    virtual std::unique_ptr<TButtonPeer> MakeButtonPeer(TButton& button) = 0;

    // The density the client area counts in: the stored 96-dpi layout is
    // scaled by it. It is 96 where the window system scales for us.
    virtual int ClientDpi() const = 0;
    // How many device pixels make one client unit on the window's screen
    // now: the screen's scale where the system lays windows out in 96-dpi
    // units, 1 where client units are the screen's own pixels.
    virtual double DeviceScale() const = 0;
    // Returns the size of the window's screen, in client units.
    virtual TClientSize ScreenSize() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Moves the window to its outer bounds, frame included, in client units.
    virtual void SetBounds(const TClientRect& outer) = 0;
    // The glyph source writes in this font from now on, at that many device
    // pixels a client unit, in that colour (one of the surface's pixels).
    virtual void SetFont(const TFontDescription& font, double scale, std::uint32_t colour) = 0;
    virtual void ApplyWindowState(TWindowState state) = 0;
    virtual void Show(TWindowState state) = 0;
    virtual void FocusSelf() = 0;

    virtual TClientSize ClientSize() const = 0;
    // The bar shows exactly when the content is longer than the visible
    // part; its position stays within the range, whatever it is asked.
    virtual void SetScrollRange(TScrollAxis axis, int content, int visible) = 0;
    virtual int ScrollPosition(TScrollAxis axis) const = 0;
    virtual void SetScrollPosition(TScrollAxis axis, int position) = 0;

    // Return the retained surface, in device pixels, and what the form's canvas
    // draws on it with: the system's glyphs and colours.
    virtual TPixelHost& PixelHost() = 0;
    virtual TGlyphSource& Glyphs() = 0;
    virtual TPixelPalette Palette() const = 0;
    // Fills the parts of the surface not made yet, or newly grown, with this.
    virtual void SetBackground(std::uint32_t pixel) = 0;
    // Grows the surface to at least this size, keeping its pixels; it
    // never shrinks.
    virtual void GrowSurface(std::int64_t width, std::int64_t height) = 0;
    // Schedules a paint: these areas of the surface are not on the screen yet.
    virtual void Invalidate(std::span<const TSurfaceRect> areas) = 0;
    // For assistive technology: the texts the client area shows, in the
    // order written (bytes as the canvas was given them), told whenever
    // they change. A system whose screen readers cannot be given the
    // texts of a drawn window leaves them unused.
    virtual void ShowTexts(std::span<const std::string> /*texts*/) {}

protected:
    static TBadge<TFormPeer> Badge() { return {}; }
};
