/*
 * Passes each operation on to an HTML button, named by the number the page returned when adding
 * it. Events come back by the `this` pointer handed over then, so the object must keep its
 * address.
 */
#include "web/web_button.h"

#include "web/web_page.h"
#include "web/web_palette.h"

TWebButton::TWebButton(TButton& button) : button_(button), element_(mordovia_page_add_button(this)) {}

void TWebButton::SetCaption(const std::string& caption)
{
    mordovia_page_set_button_caption(element_, caption.c_str());
}

// The browser scales CSS pixels to the screen itself.
void TWebButton::SetFont(const TFontDescription& font, int /*dpi*/)
{
    // The mask keeps the low 24 bits, dropping the pixel's top byte.
    mordovia_page_set_button_font(element_, font.Name.c_str(), font.Height, font.Bold, font.Italic,
                                  BrowserPalette().Pixel(font.Color) & 0xFFFFFF);
}

void TWebButton::MoveTo(const TClientRect& bounds)
{
    mordovia_page_move_button(element_, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void TWebButton::SetShown(bool shown)
{
    mordovia_page_show_button(element_, shown);
}

void TWebButton::Focus()
{
    mordovia_page_focus_button(element_);
}

bool TWebButton::Focused() const
{
    return mordovia_page_button_focused(element_);
}
