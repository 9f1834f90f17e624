#pragma once

#include "backend/form_peer.h"
#include "platform/form.h"
#include "win32/dib_surface.h"
#include "win32/gdi_glyphs.h"
#include "win32/map_accessible.h"

#include "win32/win32_api.h"

// The form as a top-level window with scroll bars. Its client area shows
// the retained bitmap; its buttons are child windows that the scroll bars
// move, while the bitmap stays in client coordinates. Client units are the
// screen's pixels.
class TWin32Form final : public TFormPeer {
public:
    explicit TWin32Form(TForm& form);
    TWin32Form(const TWin32Form&) = delete;
    TWin32Form& operator=(const TWin32Form&) = delete;
    ~TWin32Form() override;

    std::unique_ptr<TButtonPeer> MakeButtonPeer(TButton& button) override;
    int ClientDpi() const override { return dpi_; }
    // Returns 1: client units are the surface's pixels.
    double DeviceScale() const override { return 1; }
    TClientSize ScreenSize() const override;
    void SetCaption(const std::string& caption) override;
    void SetBounds(const TClientRect& outer) override;
    void SetFont(const TFontDescription& font, double scale, std::uint32_t colour) override;
    void ApplyWindowState(TWindowState state) override;
    void Show(TWindowState state) override;
    void FocusSelf() override { SetFocus(window_); }
    TClientSize ClientSize() const override;
    void SetScrollRange(TScrollAxis axis, int content, int visible) override;
    int ScrollPosition(TScrollAxis axis) const override;
    void SetScrollPosition(TScrollAxis axis, int position) override;
    TPixelHost& PixelHost() override { return surface_; }
    TGlyphSource& Glyphs() override { return glyphs_; }
    TPixelPalette Palette() const override;
    void SetBackground(std::uint32_t pixel) override { surface_.SetBackground(pixel); }
    void GrowSurface(std::int64_t width, std::int64_t height) override;
    void Invalidate(std::span<const TSurfaceRect> areas) override;
    void ShowTexts(std::span<const std::string> texts) override;

    HWND Handle() const { return window_; }
    // As the next paint will show it: the form presents first. For tests,
    // which read it right after a handler.
    const TDibSurface& Surface();

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void CharacterTyped(wchar_t character);
    void Scroll(int bar, WORD request);
    void FollowDensity(int dpi, const RECT& suggested);
    bool FollowOwner(UINT message, WPARAM wParam, LPARAM lParam);

    TForm& form_;
    int dpi_ = 96;
    HWND window_ = nullptr;
    TDibSurface surface_;
    TGdiGlyphs glyphs_;
    std::unique_ptr<TTextFonts> fonts_;
    bool maximizedWhenHidden_ = false;
    // What a screen reader is given of the client area; a reader may hold
    // it past the window, which then disconnects it.
    TMapAccessible* accessible_ = nullptr;
};

// The Win32 window behind a form, for tests.
inline TWin32Form& Win32WindowOf(TForm& form)
{
    return static_cast<TWin32Form&>(TPeers::Of(form));
}

std::unique_ptr<TFormPeer> MakeWin32FormPeer(TForm& form);
