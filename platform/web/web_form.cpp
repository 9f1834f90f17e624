#include "web_form.h"

#include "damage_list.h"
#include "web_button.h"
#include "web_page.h"
#include "web_palette.h"
#include "windows1251.h"

#include <cmath>

namespace {

int AxisOf(TScrollAxis axis)
{
    return axis == TScrollAxis::Horizontal ? 0 : 1;
}

int ToDevice(int cssPixels, double scale)
{
    return static_cast<int>(std::ceil(cssPixels * scale));
}

} // namespace

std::unique_ptr<TFormPeer> MakeWebFormPeer(TForm& form)
{
    return std::make_unique<TWebForm>(form);
}

TWebForm::TWebForm(TForm& form)
    : form_(form),
      scale_(WebPage::DevicePixelRatio()),
      palette_(BrowserPalette()),
      surface_(ToDevice(WebPage::ScreenWidth(), scale_), ToDevice(WebPage::ScreenHeight(), scale_), palette_.ButtonFace)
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

void TWebForm::SetFont(const TFontDescription& font)
{
    glyphs_.SetFont(font, scale_, palette_.Pixel(font.Color));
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
    surface_.GrowToCover(static_cast<int>(width), static_cast<int>(height));
}

TSurfaceRect TWebForm::ToSurfacePixels(const TClientRect& area) const
{
    return {static_cast<std::int64_t>(std::floor(area.Left * scale_)),
            static_cast<std::int64_t>(std::floor(area.Top * scale_)),
            static_cast<std::int64_t>(std::ceil(area.Right() * scale_)),
            static_cast<std::int64_t>(std::ceil(area.Bottom() * scale_))};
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

// Zoomed, or moved to a screen of another density: what is drawn from now
// on takes the new device pixels; what was drawn stays as it is. The form
// rescales, and its new layout covers the client area's new device size.
void TWebForm::DensityChanged()
{
    const double scale = WebPage::DevicePixelRatio();
    if (scale == scale_) return;
    form_.BringSurfaceUpToDate(Badge());
    scale_ = scale;
    form_.DensityChanged(Badge());
}
