#pragma once

#include "button.h"
#include "form_peer.h"

#include "win32_api.h"

// The button as an owner-drawn push button, a child window of the form: a
// push button ignores the text colour otherwise. Space clicks it as any
// push button; Enter too, and no character typed on it reaches the form.
class TWin32Button final : public TButtonPeer {
public:
    TWin32Button(TButton& button, HWND parent);
    TWin32Button(const TWin32Button&) = delete;
    TWin32Button& operator=(const TWin32Button&) = delete;
    ~TWin32Button() override;

    void SetCaption(const std::string& caption) override;
    void SetFont(const TFontDescription& font, int dpi) override;
    void MoveTo(const TClientRect& bounds) override;
    void SetShown(bool shown) override;
    void Focus() override { SetFocus(window_); }
    bool Focused() const override { return GetFocus() == window_; }

    HWND Handle() const { return window_; }

private:
    static LRESULT CALLBACK ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Draw(const DRAWITEMSTRUCT& item) const;

    TButton& button_;
    HWND window_;
    WNDPROC systemProcedure_;
    HFONT font_ = nullptr;
    COLORREF textColor_ = 0;
};

// The Win32 window behind a button, for tests.
inline TWin32Button& Win32WindowOf(TButton& button)
{
    return static_cast<TWin32Button&>(TPeers::Of(button));
}
