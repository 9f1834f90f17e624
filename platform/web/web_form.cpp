#include "web_form.h"

#include "damage_list.h"
#include "web_button.h"
#include "web_page.h"
#include "web_palette.h"
#include "windows1251.h"

namespace {

int AxisOf(TScrollAxis axis)
{
    return axis == TScrollAxis::Horizontal ? 0 : 1;
}

} // namespace

std::unique_ptr<TFormPeer> MakeWebFormPeer(TForm& form)
{
    return std::make_unique<TWebForm>(form);
}

TWebForm::TWebForm(TForm& form) : form_(form), palette_(BrowserPalette()), surface_(1, 1, palette_.ButtonFace)
{
    WebPage::AttachForm(this);
}

TWebForm::~TWebForm()
{
    WebPage::AttachForm(nullptr);
}

std::unique_ptr<TButtonPeer> TWebForm::MakeButtonPeer(TButton& button)
{
    return std::make_unique<TWebButton>(button);
}

void TWebForm::SetCaption(const std::string& caption)
{
    WebPage::SetTitle(caption.c_str());
}

// The page fills the browser's viewport; it has no bounds of its own.
void TWebForm::SetBounds(const TClientRect& /*outer*/) {}

void TWebForm::ApplyWindowState(TWindowState /*state*/) {}

void TWebForm::SetFont(const TFontDescription& font, double scale, std::uint32_t colour)
{
    glyphs_.SetFont(font, scale, colour);
}

double TWebForm::DeviceScale() const
{
    return WebPage::DevicePixelRatio();
}

TClientSize TWebForm::ScreenSize() const
{
    return {WebPage::ScreenWidth(), WebPage::ScreenHeight()};
}

void TWebForm::SetBackground(std::uint32_t pixel)
{
    surface_.SetBackground(pixel);
    WebPage::SetPageColour(pixel & 0xFFFFFF);
}

void TWebForm::Show(TWindowState /*state*/)
{
    WebPage::ShowForm();
}

void TWebForm::FocusSelf()
{
    WebPage::FocusPage();
}

TClientSize TWebForm::ClientSize() const
{
    return {WebPage::ClientWidth(), WebPage::ClientHeight()};
}

// The page's scroll bar shows exactly when its content is longer than the
// viewport, which is the visible part.
void TWebForm::SetScrollRange(TScrollAxis axis, int content, int /*visible*/)
{
    WebPage::SetScrollContent(AxisOf(axis), content);
}

int TWebForm::ScrollPosition(TScrollAxis axis) const
{
    return WebPage::ScrollPosition(AxisOf(axis));
}

void TWebForm::SetScrollPosition(TScrollAxis axis, int position)
{
    WebPage::SetScrollPosition(AxisOf(axis), position); // the browser keeps it in range
}

void TWebForm::GrowSurface(std::int64_t width, std::int64_t height)
{
    surface_.GrowToCover(width, height);
}

// The page paints once before the browser's next frame, whatever number of
// handlers draw before it.
void TWebForm::Invalidate(std::span<const TSurfaceRect> /*areas*/)
{
    WebPage::RequestFrame();
}

void TWebForm::Paint(bool whole)
{
    const TDamageList unshown = form_.TakeUnshown(Badge());
    if (whole) {
        CopyToScreen(surface_.Extent());
        return;
    }
    for (const TSurfaceRect& area : unshown.Areas()) CopyToScreen(area);
}

void TWebForm::CopyToScreen(const TSurfaceRect& area)
{
    const TSurfaceRect shown = Intersection(area, surface_.Extent());
    if (shown.Empty()) return;
    WebPage::CopyToScreen(surface_.Data(), surface_.Width(), surface_.Height(), static_cast<int>(shown.Left),
                          static_cast<int>(shown.Top), static_cast<int>(shown.Right), static_cast<int>(shown.Bottom));
}

void TWebForm::CharacterTyped(char16_t character)
{
    if (const auto byte = UnicodeToWindows1251(character)) form_.KeyTyped(Badge(), static_cast<char>(*byte));
}
