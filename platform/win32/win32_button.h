#pragma once

#include "backend/form_peer.h"
#include "platform/button.h"
#include "win32/fitted_text.h"
#include "win32/text_fonts.h"

#include "win32/win32_api.h"

// The button as an owner-drawn push button, a child window of the form: a
// push button ignores the text colour otherwise. Space clicks it as any
// push button; Enter too, and no character typed on it reaches the form.
// Its caption is written in the font of it that has the caption's
// characters and size (TTextFonts); in the substitute, fitted to the ink
// the caption has at 96 dpi, scaled, as the button is.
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
    void LayOutCaption();
    // Writes the caption centred in the label; gives where its ink went.
    RECT WriteCaption(HDC dc, const RECT& label) const;
    void Draw(const DRAWITEMSTRUCT& item) const;

    TButton& button_;
    HWND window_;
    WNDPROC systemProcedure_;
    std::wstring caption_;
    TFontDescription font_;
    int dpi_ = 96;
    std::unique_ptr<TTextFonts> fonts_;
    // Where the stored font writes the caption: its ink from the cell's
    // corner, and its cell, which DrawText centres.
    RECT storedInk_{};
    SIZE storedExtent_{};
    std::unique_ptr<TFittedText> fitted_;
    COLORREF textColor_ = 0;
};

// The Win32 window behind a button, for tests.
inline TWin32Button& Win32WindowOf(TButton& button)
{
    return static_cast<TWin32Button&>(TPeers::Of(button));
}
