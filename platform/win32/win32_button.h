#pragma once

#include "form_peer.h"

#include "win32_api.h"

class TWin32Form;

// The button as an owner-drawn push button, a child window of the form: a
// push button ignores the text colour otherwise. Space clicks it as any
// push button; Enter too, and no character typed on it reaches the form.
class TWin32Button final : public TButtonPeer {
public:
    TWin32Button(TButton& button, TWin32Form& owner);
    TWin32Button(const TWin32Button&) = delete;
    TWin32Button& operator=(const TWin32Button&) = delete;
    ~TWin32Button() override;

    void SetBounds(int left, int top, int width, int height) override;
    void SetCaption(const std::string& caption) override;
    void SetFont(const TFontDescription& font) override;
    bool Visible() const override;
    void SetVisible(bool visible) override;

    HWND Handle() const { return window_; }
    TButton& Button() { return button_; }
    void Draw(const DRAWITEMSTRUCT& item) const;

private:
    static LRESULT CALLBACK ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    TButton& button_;
    TWin32Form& owner_;
    HWND window_;
    WNDPROC systemProcedure_;
    HFONT font_ = nullptr;
    COLORREF textColor_ = 0;
};

// The Win32 window behind a button, for tests.
inline TWin32Button& Win32WindowOf(TButton& button)
{
    return static_cast<TWin32Button&>(button.Peer());
}
