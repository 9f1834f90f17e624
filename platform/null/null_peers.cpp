/*
 * Keeps a window's state in memory in place of a real window system. Focus, bars, ranges and
 * positions live in the TNullScreen that form and button peers share, so ClientSize follows from
 * the bars SetScrollRange last showed. The first Rows makes the pixels; Grow before that only
 * changes the size. Invalidate just counts areas, and drawing waits for Present.
 */
#include "null/null_peers.h"

#include "frame/damage_list.h"

#include <algorithm>

void TNullButtonPeer::Focus()
{
    if (screen_.focus == this) return;
    // Set before the call, so that code run by FocusEntered already finds Focused() true.
    screen_.focus = this;
    button_.FocusEntered(Badge());
}

TPixelSurface TNullSurface::Rows()
{
    pixels.resize(static_cast<std::size_t>(width * height), Unpainted);
    return {pixels.data(), static_cast<int>(width), static_cast<int>(height), static_cast<std::ptrdiff_t>(width)};
}

std::uint32_t TNullSurface::At(std::int64_t x, std::int64_t y) const
{
    return pixels.at(static_cast<std::size_t>(y * width + x));
}

std::unique_ptr<TButtonPeer> TNullFormPeer::MakeButtonPeer(TButton& button)
{
    auto peer = std::make_unique<TNullButtonPeer>(button, screen_);
    buttons.push_back(peer.get());
    return peer;
}

void TNullFormPeer::SetFont(const TFontDescription&, double scale, std::uint32_t colour)
{
    ++fontsSet;
    fontScale = scale;
    fontColour = colour;
}

void TNullFormPeer::Show(TWindowState state)
{
    this->state = state;
    if (screen_.onShow) screen_.onShow();
}

TClientSize TNullFormPeer::ClientSize() const
{
    // Bar 1 takes from the width and bar 0 from the height: 1000 by 800 with only bar 1 shown
    // gives 983 by 800.
    return {screen_.inner.Width - (screen_.barShown[1] ? TNullScreen::BarThickness : 0),
            screen_.inner.Height - (screen_.barShown[0] ? TNullScreen::BarThickness : 0)};
}

void TNullFormPeer::SetScrollRange(TScrollAxis axis, int content, int visible)
{
    const auto a = static_cast<int>(axis);
    screen_.barShown[a] = content > visible;
    // Content 900 with 800 visible gives range 100, and a position of 150 drops to 100; content
    // that fits gives 0 for both.
    screen_.range[a] = std::max(0, content - visible);
    screen_.position[a] = std::clamp(screen_.position[a], 0, screen_.range[a]);
}

void TNullFormPeer::SetScrollPosition(TScrollAxis axis, int position)
{
    const auto a = static_cast<int>(axis);
    screen_.position[a] = std::clamp(position, 0, screen_.range[a]);
}

void TNullSurface::Grow(std::int64_t width, std::int64_t height)
{
    width = std::max(width, this->width);
    height = std::max(height, this->height);
    if (Made()) {
        std::vector<std::uint32_t> grown(static_cast<std::size_t>(width * height), Unpainted);
        // Rows are copied one by one because a wider surface starts each at another offset.
        for (std::int64_t y = 0; y < this->height; ++y)
            std::copy_n(pixels.begin() + y * this->width, this->width, grown.begin() + y * width);
        pixels.swap(grown);
    }
    this->width = width;
    this->height = height;
}

void TNullFormPeer::GrowSurface(std::int64_t width, std::int64_t height)
{
    surface.Grow(width, height);
}

void TNullFormPeer::Invalidate(std::span<const TSurfaceRect> areas)
{
    invalidated += static_cast<int>(areas.size());
}

void TNullFormPeer::Present(TForm& form)
{
    form.BringSurfaceUpToDate(Badge());
    form.TakeUnshown(Badge());
}

TNullScreen& NullScreen()
{
    static TNullScreen screen;
    return screen;
}
