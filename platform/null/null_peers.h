#pragma once

#include "backend/form_peer.h"
#include "pixel/glyph_source.h"
#include "pixel/pixel_host.h"
#include "pixel/pixel_palette.h"
#include "platform/button.h"
#include "platform/form.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The null window system: everything a backend supplies, kept in memory,
// with no screen, no user and no glyphs. It is the worked example of the
// contract (form_peer.h, system.h): each member says what a real system
// must do there, and does the least that still lets the neutral form
// decide. Tests drive it as a user would, through the same calls a real
// peer makes when its system reports something.

// What the system knows of the screen and the window: sizes, bars, focus.
struct TNullScreen {
    static constexpr int BarThickness = 17;
    TClientSize inner{1000, 800}; // the client area with no scroll bar shown
    bool barShown[2] = {false, false};
    int range[2] = {0, 0};
    int position[2] = {0, 0};
    int dpi = 96;
    double scale = 1;
    TClientSize screen{1280, 1024};
    // The desktop's colours; window text is not black, so that a colour
    // taken from it shows.
    TPixelPalette palette{TPixelPalette::TOrder::Xrgb, 0xFF000000, 0xFFF0F0F0, 0xFF102030};
    const void* focus = nullptr; // a button peer, the screen itself (the form), or nothing
    // What Show does, as a window system might order it.
    std::function<void()> onShow;
};

// A native push button: it records what the form asks of it.
class TNullButtonPeer final : public TButtonPeer {
public:
    TNullButtonPeer(TButton& button, TNullScreen& screen) : button_(button), screen_(screen) {}
    // A real button shows the caption in the font, at the density.
    void SetCaption(const std::string& caption) override { this->caption = caption; }
    void SetFont(const TFontDescription&, int dpi) override { fontDpi = dpi; }
    // Moves the native control, in client units.
    void MoveTo(const TClientRect& bounds) override { this->bounds = bounds; }
    void SetShown(bool shown) override { this->shown = shown; }
    // Takes the keyboard focus; as on Windows, no focus event when the
    // focus is there already.
    void Focus() override;
    bool Focused() const override { return screen_.focus == this; }

    // The user's click, as a real button reports it.
    void Click() { button_.Click(Badge()); }

    std::string caption;
    TClientRect bounds;
    bool shown = false;
    int fontDpi = 0;

private:
    TButton& button_;
    TNullScreen& screen_;
};

// The retained surface, in memory, made when first drawn on. Pixels the
// form has not written stay Unpainted (a real system fills them with the
// background), so that a test sees exactly what the form wrote.
class TNullSurface final : public TPixelHost {
public:
    static constexpr std::uint32_t Unpainted = 0x12345678;
    TSurfaceRect Extent() const override { return {0, 0, width, height}; }
    TPixelSurface Rows() override;
    bool Made() const override { return !pixels.empty(); }
    std::uint32_t At(std::int64_t x, std::int64_t y) const;
    // Grows to at least this size, keeping its pixels.
    void Grow(std::int64_t width, std::int64_t height);

    std::int64_t width = 1, height = 1;
    std::vector<std::uint32_t> pixels;
};

// No glyphs: every caption is a cell of 13 pixels, as "MS Sans Serif" has
// at 96 dpi, and leaves no ink.
class TNullGlyphs final : public TGlyphSource {
public:
    int CellHeight() override { return 13; }
    TCaptionPixels Rasterize(std::string_view) override { return {}; }
};

// A top-level window whose scroll bars take BarThickness from its client
// area. It records what the form asks of it and tells the form what the
// user does.
class TNullFormPeer final : public TFormPeer {
public:
    using TFormPeer::Badge; // tests tell the form what the system did

    explicit TNullFormPeer(TNullScreen& screen) : screen_(screen) {}
    // The native control for a button, a child of this window.
    std::unique_ptr<TButtonPeer> MakeButtonPeer(TButton& button) override;
    int ClientDpi() const override { return screen_.dpi; }
    double DeviceScale() const override { return screen_.scale; }
    TClientSize ScreenSize() const override { return screen_.screen; }
    void SetCaption(const std::string& caption) override { this->caption = caption; }
    void SetBounds(const TClientRect& outer) override { this->outer = outer; }
    // The glyph source writes in this font from now on.
    void SetFont(const TFontDescription&, double scale, std::uint32_t colour) override;
    void ApplyWindowState(TWindowState state) override { this->state = state; }
    // Shows the window; a real system reports its size and activation.
    void Show(TWindowState state) override;
    void FocusSelf() override { screen_.focus = &screen_; }
    TClientSize ClientSize() const override;
    // The bar shows where the content is longer than the visible part.
    void SetScrollRange(TScrollAxis axis, int content, int visible) override;
    int ScrollPosition(TScrollAxis axis) const override { return screen_.position[static_cast<int>(axis)]; }
    void SetScrollPosition(TScrollAxis axis, int position) override;
    TPixelHost& PixelHost() override { return surface; }
    TGlyphSource& Glyphs() override { return glyphs_; }
    TPixelPalette Palette() const override { return screen_.palette; }
    void SetBackground(std::uint32_t pixel) override { background = pixel; }
    void GrowSurface(std::int64_t width, std::int64_t height) override;
    // A real system paints these areas soon; here they wait for Present.
    void Invalidate(std::span<const TSurfaceRect> areas) override;
    void ShowTexts(std::span<const std::string> texts) override { toldTexts.emplace_back(texts.begin(), texts.end()); }

    // The user's key on the form, as the system reports a typed character.
    static void Type(TForm& form, char16_t character) { form.CharacterTyped(Badge(), character); }
    // The system's paint: the form brings the surface up to date.
    static void Present(TForm& form);

    TNullSurface surface;
    std::string caption;
    TClientRect outer;
    TWindowState state = wsNormal;
    std::uint32_t background = 0;
    int fontsSet = 0;
    double fontScale = 0;
    std::uint32_t fontColour = 0;
    int invalidated = 0;
    std::vector<std::vector<std::string>> toldTexts;
    std::vector<TNullButtonPeer*> buttons;

private:
    TNullScreen& screen_;
    TNullGlyphs glyphs_;
};

// The screen every form of the null backend's program shows on.
TNullScreen& NullScreen();

// The null window behind a form or button, for tests.
inline TNullFormPeer& NullWindowOf(TForm& form)
{
    return static_cast<TNullFormPeer&>(TPeers::Of(form));
}
inline TNullButtonPeer& NullWindowOf(TButton& button)
{
    return static_cast<TNullButtonPeer&>(TPeers::Of(button));
}
