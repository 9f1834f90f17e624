#include "web/web_form.h"

#include "frame/damage_list.h"
#include "text/caption_text.h"
#include "text/map_words.h"
#include "web/web_button.h"
#include "web/web_page.h"
#include "web/web_palette.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

int AxisOf(TScrollAxis axis)
{
    return axis == TScrollAxis::Horizontal ? 0 : 1;
}

} // namespace

TWebForm::TWebForm(TForm& form) : form_(form), palette_(BrowserPalette()), surface_(1, 1, palette_.ButtonFace)
{
    mordovia_page_attach_form(this);
    mordovia_page_name_map(MapName, MapDescription);
}

TWebForm::~TWebForm()
{
    mordovia_page_attach_form(nullptr);
}

std::unique_ptr<TButtonPeer> TWebForm::MakeButtonPeer(TButton& button)
{
    return std::make_unique<TWebButton>(button);
}

void TWebForm::SetCaption(const std::string& caption)
{
    mordovia_page_set_title(caption.c_str());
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
    return mordovia_page_device_pixel_ratio();
}

TClientSize TWebForm::ScreenSize() const
{
    return {mordovia_page_screen_width(), mordovia_page_screen_height()};
}

void TWebForm::SetBackground(std::uint32_t pixel)
{
    surface_.SetBackground(pixel);
    mordovia_page_set_page_colour(pixel & 0xFFFFFF);
}

void TWebForm::Show(TWindowState /*state*/)
{
    mordovia_page_show_form();
}

void TWebForm::FocusSelf()
{
    mordovia_page_focus_page();
}

TClientSize TWebForm::ClientSize() const
{
    return {mordovia_page_client_width(), mordovia_page_client_height()};
}

// The page's scroll bar shows exactly when its content is longer than the
// viewport, which is the visible part.
void TWebForm::SetScrollRange(TScrollAxis axis, int content, int /*visible*/)
{
    mordovia_page_set_scroll_content(AxisOf(axis), content);
}

int TWebForm::ScrollPosition(TScrollAxis axis) const
{
    return mordovia_page_scroll_position(AxisOf(axis));
}

void TWebForm::SetScrollPosition(TScrollAxis axis, int position)
{
    mordovia_page_set_scroll_position(AxisOf(axis), position); // the browser keeps it in range
}

void TWebForm::GrowSurface(std::int64_t width, std::int64_t height)
{
    surface_.GrowToCover(width, height);
}

// The page paints once before the browser's next frame, whatever number of
// handlers draw before it.
void TWebForm::Invalidate(std::span<const TSurfaceRect> /*areas*/)
{
    mordovia_page_request_frame();
}

// Decoded as the glyphs decode them, so a screen reader reads what shows.
void TWebForm::ShowTexts(std::span<const std::string> texts)
{
    std::u16string joined;
    std::vector<int> lengths;
    for (const std::string& text : texts) {
        const std::u16string shown = CaptionToText(text);
        const std::size_t room = static_cast<std::size_t>(std::numeric_limits<int>::max()) - joined.size();
        const std::size_t length = std::min(shown.size(), room);
        joined.append(shown, 0, length);
        lengths.push_back(static_cast<int>(length));
    }
    mordovia_page_show_texts(joined.data(), lengths.data(), static_cast<int>(lengths.size()));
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
    mordovia_page_copy_to_screen(surface_.Data(), surface_.Width(), surface_.Height(), static_cast<int>(shown.Left),
                                 static_cast<int>(shown.Top), static_cast<int>(shown.Right),
                                 static_cast<int>(shown.Bottom));
}

void TWebForm::CharacterTyped(char16_t character)
{
    form_.CharacterTyped(Badge(), character);
}
