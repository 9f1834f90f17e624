#pragma once

#include "backend/form_peer.h"
#include "pixel/pixel_palette.h"
#include "platform/form.h"
#include "web/web_glyphs.h"
#include "web/web_surface.h"

// The form as the page: its client area is the browser's viewport, which
// scrolls over the form's buttons while the retained surface stays in
// client coordinates. The page is always the maximized window. Client units
// are CSS pixels, which the browser scales to the screen.
class TWebForm final : public TFormPeer {
public:
    explicit TWebForm(TForm& form);
    TWebForm(const TWebForm&) = delete;
    TWebForm& operator=(const TWebForm&) = delete;
    ~TWebForm() override;

    std::unique_ptr<TButtonPeer> MakeButtonPeer(TButton& button) override;
    int ClientDpi() const override { return 96; }
    double DeviceScale() const override;
    TClientSize ScreenSize() const override;
    void SetCaption(const std::string& caption) override;
    void SetBounds(const TClientRect& outer) override;
    void SetFont(const TFontDescription& font, double scale, std::uint32_t colour) override;
    void ApplyWindowState(TWindowState state) override;
    void Show(TWindowState state) override;
    void FocusSelf() override;
    TClientSize ClientSize() const override;
    void SetScrollRange(TScrollAxis axis, int content, int visible) override;
    int ScrollPosition(TScrollAxis axis) const override;
    void SetScrollPosition(TScrollAxis axis, int position) override;
    TPixelHost& PixelHost() override { return surface_; }
    TGlyphSource& Glyphs() override { return glyphs_; }
    TPixelPalette Palette() const override { return palette_; }
    void SetBackground(std::uint32_t pixel) override;
    void GrowSurface(std::int64_t width, std::int64_t height) override;
    void Invalidate(std::span<const TSurfaceRect> areas) override;
    void ShowTexts(std::span<const std::string> texts) override;

    // What the page tells it.
    void Paint(bool whole);
    void CharacterTyped(char16_t character);
    void Resized() { form_.ClientAreaResized(Badge()); }
    void Activated() { form_.Activated(Badge()); }
    void Scrolled() { form_.Scrolled(Badge()); }
    // Zoomed, or moved to a screen of another density.
    void DensityChanged() { form_.DensityMayHaveChanged(Badge()); }

private:
    void CopyToScreen(const TSurfaceRect& area);

    TForm& form_;
    TPixelPalette palette_;
    TWebSurface surface_;
    TWebGlyphs glyphs_;
};

std::unique_ptr<TFormPeer> MakeWebFormPeer(TForm& form);
