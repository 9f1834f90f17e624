#pragma once

#include "backend.h"
#include "retained_frame.h"
#include "web_canvas.h"
#include "web_surface.h"

#include <vector>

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
    void SetCaption(const std::string& caption) override;
    void SetBounds(const TClientRect& outer) override;
    void SetFont(const TFontDescription& font) override;
    void SetBackground(TColor color) override;
    void ApplyWindowState(TWindowState state) override;
    void Show(TWindowState state) override;
    void FocusSelf() override;
    TClientSize ClientSize() const override;
    void SetScrollRange(TScrollAxis axis, int content, int visible) override;
    int ScrollPosition(TScrollAxis axis) const override;
    void SetScrollPosition(TScrollAxis axis, int position) override;
    void CoverClientArea() override;
    void ClearSurface() override;
    void ClearClientArea(const TClientRect& area) override;
    TCanvas& Canvas() override { return frame_.Canvas(); }
    void Present() override;

    // What the page tells it.
    void Paint(bool whole);
    void CharacterTyped(char16_t character);
    void Resized() { form_.ClientAreaResized(); }
    void Activated() { form_.Activated(); }
    void Scrolled() { form_.Scrolled(); }
    void DensityChanged();

private:
    void BringSurfaceUpToDate();
    void NotShownYet(const TSurfaceRect& area);
    void CopyToScreen(const TSurfaceRect& area);

    TForm& form_;
    double scale_;
    TWebPalette palette_;
    TWebSurface surface_;
    TWebCanvas canvas_;
    TRetainedFrame frame_{canvas_};
    // What changed on the surface since the screen last showed it.
    std::vector<TSurfaceRect> unshown_;
};
