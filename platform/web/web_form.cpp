#include "web_form.h"

#include "web_button.h"
#include "web_page.h"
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

// The device pixels that show any of the client rectangle.
TSurfaceRect ToDevicePixels(const TClientRect& area, double scale)
{
    return {static_cast<std::int64_t>(std::floor(area.Left * scale)),
            static_cast<std::int64_t>(std::floor(area.Top * scale)),
            static_cast<std::int64_t>(std::ceil(area.Right() * scale)),
            static_cast<std::int64_t>(std::ceil(area.Bottom() * scale))};
}

// Of a rectangle on the surface, so no product overflows.
std::int64_t AreaOf(const TSurfaceRect& area)
{
    return area.Empty() ? 0 : (area.Right - area.Left) * (area.Bottom - area.Top);
}

} // namespace

std::unique_ptr<TFormPeer> MakeFormPeer(TForm& form)
{
    return std::make_unique<TWebForm>(form);
}

TWebForm::TWebForm(TForm& form)
    : form_(form),
      scale_(WebPage::DevicePixelRatio()),
      palette_(SystemPalette()),
      surface_(ToDevice(WebPage::ScreenWidth(), scale_), ToDevice(WebPage::ScreenHeight(), scale_),
               palette_.ButtonFace),
      canvas_(surface_, palette_)
{
    WebPage::AttachForm(this);
    WebPage::SetPageColour(palette_.ButtonFace & 0xFFFFFF);
    CoverClientArea();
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

// What was drawn before stays in the font it was drawn in.
void TWebForm::SetFont(const TFontDescription& font)
{
    BringSurfaceUpToDate();
    canvas_.SetFont(font, scale_);
}

// Clearing from now on gives the new colour; the next clear covers the
// whole surface, which still shows the old one.
void TWebForm::SetBackground(TColor color)
{
    BringSurfaceUpToDate();
    const std::uint32_t pixel = ToSurfacePixel(color, palette_);
    surface_.SetBackground(pixel);
    WebPage::SetPageColour(pixel & 0xFFFFFF);
    frame_.HoldWhole();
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

// What was drawn before the surface grew is cut to its former size.
void TWebForm::CoverClientArea()
{
    const TClientSize client = ClientSize();
    const int width = ToDevice(client.Width, scale_), height = ToDevice(client.Height, scale_);
    if (width <= surface_.Width() && height <= surface_.Height()) return;
    BringSurfaceUpToDate();
    surface_.GrowToCover(width, height);
    NotShownYet(canvas_.Extent());
}

void TWebForm::ClearSurface()
{
    frame_.Clear();
    Present();
}

void TWebForm::ClearClientArea(const TClientRect& area)
{
    frame_.ClearArea(ToDevicePixels(area, scale_));
    Present();
}

// The page paints once before the browser's next frame, whatever number of
// handlers draw before it.
void TWebForm::Present()
{
    if (frame_.Pending() || !unshown_.empty()) WebPage::RequestFrame();
}

void TWebForm::BringSurfaceUpToDate()
{
    if (!frame_.Pending()) return;
    const TRetainedFrame::TDamage damage = frame_.Present();
    for (const TSurfaceRect& changed : {damage.Cleared, damage.Drawn})
        if (!changed.Empty()) NotShownYet(changed);
}

// Areas far apart are copied apart; one that overlaps a kept one so much
// that their union is no larger than the two takes it in (a pan step's old
// and new bounds are copied once). Past a few they merge into one, so that
// any number of presents between two paints keeps a bounded list.
void TWebForm::NotShownYet(const TSurfaceRect& area)
{
    for (TSurfaceRect& kept : unshown_) {
        const TSurfaceRect merged = Union(kept, area);
        if (AreaOf(merged) <= AreaOf(kept) + AreaOf(area)) {
            kept = merged;
            return;
        }
    }
    constexpr std::size_t MostAreasApart = 8;
    if (unshown_.size() < MostAreasApart) {
        unshown_.push_back(area);
        return;
    }
    TSurfaceRect merged = area;
    for (const TSurfaceRect& kept : unshown_) merged = Union(merged, kept);
    unshown_.assign(1, merged);
}

void TWebForm::Paint(bool whole)
{
    BringSurfaceUpToDate();
    if (whole) unshown_.assign(1, canvas_.Extent());
    for (const TSurfaceRect& area : unshown_) CopyToScreen(area);
    unshown_.clear();
}

void TWebForm::CopyToScreen(const TSurfaceRect& area)
{
    const TSurfaceRect shown = Intersection(area, canvas_.Extent());
    if (shown.Empty()) return;
    WebPage::CopyToScreen(surface_.Data(), surface_.Width(), surface_.Height(), static_cast<int>(shown.Left),
                          static_cast<int>(shown.Top), static_cast<int>(shown.Right), static_cast<int>(shown.Bottom));
}

void TWebForm::CharacterTyped(char16_t character)
{
    if (const auto byte = UnicodeToWindows1251(character)) form_.KeyTyped(static_cast<char>(*byte));
}

// Zoomed, or moved to a screen of another density: what is drawn from now
// on takes the new device pixels; what was drawn stays as it is. The form
// rescales, and its new layout covers the client area's new device size.
void TWebForm::DensityChanged()
{
    const double scale = WebPage::DevicePixelRatio();
    if (scale == scale_) return;
    BringSurfaceUpToDate();
    scale_ = scale;
    form_.DensityChanged();
}
