#pragma once

#include "dib_surface.h"
#include "form_peer.h"
#include "gdi_canvas.h"

#include "win32_api.h"
#include <vector>

class TWin32Button;

// The form as a top-level window with scroll bars. Its client area shows
// the retained bitmap; its buttons are child windows that the scroll bars
// move, while the bitmap stays in client coordinates.
class TWin32Form final : public TFormPeer {
public:
    explicit TWin32Form(TForm& form);
    TWin32Form(const TWin32Form&) = delete;
    TWin32Form& operator=(const TWin32Form&) = delete;
    ~TWin32Form() override;

    void SetCaption(const std::string& caption) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetColor(TColor color) override;
    void SetFont(const TFontDescription& font) override;
    void SetStoredScrollPosition(int left, int top) override;
    void ApplyWindowState(TWindowState state) override;
    void Repaint() override;
    TCanvas& Canvas() override;
    void ShowInRecordedState(TWindowState state) override;
    std::unique_ptr<TButtonPeer> MakeButtonPeer(TButton& button) override;

    HWND Handle() const { return window_; }
    const TDibSurface& Surface() const { return surface_; }
    int Dpi() const { return dpi_; }
    // Pixels of this screen for `pixels` of a 96-dpi one.
    int Scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }

    // Used by the buttons.
    void PlaceControl(TWin32Button& control, const RECT& storedBounds);
    void ForgetControl(TWin32Button& control);
    void ControlVisibilityChanged(TWin32Button& control, const RECT& formerClientArea);
    void ScrollIntoView(const TWin32Button& control);

private:
    struct TPlacement {
        TWin32Button* Control;
        RECT Content; // in content coordinates
    };

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void KeyTyped(wchar_t character);
    TWin32Button* ControlWith(HWND handle) const;
    void Clicked(HWND control);
    void Scroll(int bar, WORD request);
    void UpdateScrolling();
    void PositionControls();
    void FocusFirstControlOrSelf();
    void MessageDone();
    SIZE ClientSize() const;
    SIZE ContentExtent() const;
    POINT ScrollPosition() const;

    TForm& form_;
    int dpi_ = 96;
    HWND window_ = nullptr;
    TDibSurface surface_;
    TGdiCanvas canvas_;
    HFONT font_ = nullptr;
    std::vector<TPlacement> placements_;
    POINT storedScroll_{0, 0};
    bool shown_ = false;
    bool updatingScrolling_ = false;
};

// The Win32 window behind a form, for tests.
inline TWin32Form& Win32WindowOf(TForm& form)
{
    return static_cast<TWin32Form&>(form.Peer());
}
