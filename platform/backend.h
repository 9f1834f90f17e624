#pragma once

// Everything a window system's backend defines. The neutral face (TForm,
// TButton, TApplication) keeps the state and decides; a backend only does
// what a window system must: native windows, their scroll bars and focus,
// the retained surface and its canvas, the message box and the message
// loop. A new backend is one folder that implements this header.

#include "button.h"
#include "client_geometry.h"
#include "error_report.h"
#include "form.h"

#include <memory>
#include <string>
#include <string_view>

// A button's native control, a child of its form's native window.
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
};

// A form's native window: its client area shows the retained surface, and
// the form's controls are its children. The peer tells the form what the
// system did (TForm::ClientAreaResized, Activated, Scrolled, KeyTyped) and
// the button what the user did (TButton::Click, FocusEntered).
class TFormPeer {
public:
    virtual ~TFormPeer() = default;
    virtual std::unique_ptr<TButtonPeer> MakeButtonPeer(TButton& button) = 0;

    // The density the client area counts in: what the stored 96-dpi layout
    // is scaled by. 96 where the window system scales for us.
    virtual int ClientDpi() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The outer bounds, frame included, in client units.
    virtual void SetBounds(const TClientRect& outer) = 0;
    virtual void SetFont(const TFontDescription& font) = 0;
    virtual void SetBackground(TColor color) = 0;
    virtual void ApplyWindowState(TWindowState state) = 0;
    virtual void Show(TWindowState state) = 0;
    virtual void FocusSelf() = 0;

    virtual TClientSize ClientSize() const = 0;
    // The bar shows exactly when the content is longer than the visible
    // part; its position stays within the range, whatever it is asked.
    virtual void SetScrollRange(TScrollAxis axis, int content, int visible) = 0;
    virtual int ScrollPosition(TScrollAxis axis) const = 0;
    virtual void SetScrollPosition(TScrollAxis axis, int position) = 0;

    // The retained surface covers at least the client area; it never shrinks.
    virtual void CoverClientArea() = 0;
    // The whole surface, or one client rectangle of it, to the background.
    virtual void ClearSurface() = 0;
    virtual void ClearClientArea(const TClientRect& area) = 0;
    virtual TCanvas& Canvas() = 0;
    // A handler is done: what it drew goes to the screen.
    virtual void Present() = 0;
};

// The window system's connection and message loop.
class TApplicationPeer {
public:
    virtual ~TApplicationPeer() = default;
    // Until the main window is closed; returns the exit code.
    virtual int RunMessageLoop() = 0;
};

std::unique_ptr<TApplicationPeer> MakeApplicationPeer(int argc, char** argv);
std::unique_ptr<TFormPeer> MakeFormPeer(TForm& form);

// The window system's modal message box with a stop icon and one OK button.
void ShowErrorBox(const TErrorReport& report);

// Lower case by the window system's own rules, which know every script.
std::u16string ToLowerCase(std::u16string_view text);
