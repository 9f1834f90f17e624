#include "web_button.h"

#include "web_page.h"
#include "web_palette.h"

TWebButton::TWebButton(TButton& button) : button_(button), element_(WebPage::AddButton(this)) {}

void TWebButton::SetCaption(const std::string& caption)
{
    WebPage::SetButtonCaption(element_, caption.c_str());
}

// The browser scales CSS pixels to the screen itself.
void TWebButton::SetFont(const TFontDescription& font, int /*dpi*/)
{
    WebPage::SetButtonFont(element_, font.Name.c_str(), font.Height, font.Bold, font.Italic,
                           BrowserPalette().Pixel(font.Color) & 0xFFFFFF);
}

void TWebButton::MoveTo(const TClientRect& bounds)
{
    WebPage::MoveButton(element_, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void TWebButton::SetShown(bool shown)
{
    WebPage::ShowButton(element_, shown);
}

void TWebButton::Focus()
{
    WebPage::FocusButton(element_);
}

bool TWebButton::Focused() const
{
    return WebPage::ButtonFocused(element_);
}
