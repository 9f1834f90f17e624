#include "win32/fitted_text.h"

#include "win32/dib_surface.h"
#include "win32/text_fonts.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

namespace {

constexpr std::uint32_t White = 0xFFFFFF;

int LengthOf(std::wstring_view text)
{
    return static_cast<int>(std::min<std::size_t>(text.size(), 0x7FFF));
}

void Write(HDC dc, int x, int y, HFONT font, std::wstring_view text, const std::vector<INT>& advances)
{
    const HGDIOBJ previous = SelectObject(dc, font);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetBkMode(dc, TRANSPARENT);
    ExtTextOutW(dc, x, y, 0, nullptr, text.data(), static_cast<UINT>(LengthOf(text)),
                advances.empty() ? nullptr : advances.data());
    SelectObject(dc, previous);
}

LONG Width(const RECT& box)
{
    return box.right - box.left;
}

LONG Height(const RECT& box)
{
    return box.bottom - box.top;
}

// Each character's advance as the font gives it.
std::vector<INT> AdvancesOf(HFONT font, std::wstring_view text)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    std::vector<INT> ends(text.size());
    SIZE extent{};
    GetTextExtentExPointW(dc, text.data(), LengthOf(text), 0, nullptr, ends.data(), &extent);
    SelectObject(dc, previous);
    DeleteDC(dc);
    std::vector<INT> advances(ends.size());
    std::adjacent_difference(ends.begin(), ends.end(), advances.begin());
    return advances;
}

} // namespace

// Written black on white, with a cell's height clear on every side for
// glyphs that reach past their cell (italics lean out of it).
RECT InkOf(HFONT font, std::wstring_view text, const std::vector<INT>& advances)
{
    SIZE extent = ExtentOf(font, text);
    if (!advances.empty()) extent.cx = std::accumulate(advances.begin(), advances.end(), 0);
    const int margin = CellHeightOf(font);
    TDibSurface scratch({extent.cx + 2 * margin, 3 * margin}, White);
    SetTextColor(scratch.Dc(), RGB(0, 0, 0));
    Write(scratch.Dc(), margin, margin, font, text, advances);
    const TPixelSurface rows = scratch.Rows();
    RECT ink{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (int y = 0; y < rows.Height; ++y)
        for (int x = 0; x < rows.Width; ++x)
            if ((rows.Row(y)[x] & White) != White)
                ink = {std::min<LONG>(ink.left, x - margin), std::min<LONG>(ink.top, y - margin),
                       std::max<LONG>(ink.right, x - margin + 1), std::max<LONG>(ink.bottom, y - margin + 1)};
    return ink.left == LONG_MAX ? RECT{} : ink;
}

// The face as given serves where its ink is the size asked already, as
// at 96 dpi: the search is for the densities it does not serve.
TFittedText::TFittedText(const LOGFONTW& face, std::wstring text, SIZE ink) : text_(std::move(text))
{
    Remake(face);
    if (std::abs(Width(ink_) - ink.cx) <= 1 && std::abs(Height(ink_) - ink.cy) <= 1) return;
    LOGFONTW font = face;
    font.lfWidth = 0;
    FitHeight(font, ink.cy);
    FitWidth(font, ink.cx);
}

TFittedText::~TFittedText()
{
    if (font_ != nullptr) DeleteObject(font_);
}

void TFittedText::WriteAt(HDC dc, int x, int y) const
{
    Write(dc, x, y, font_, text_, advances_);
}

void TFittedText::Remake(const LOGFONTW& font)
{
    const HFONT made = CreateFontIndirectW(&font);
    if (made == nullptr) throw std::runtime_error("Error creating font");
    if (font_ != nullptr) DeleteObject(font_);
    font_ = made;
    advances_.clear();
    ink_ = InkOf(font_, text_);
}

// The ink grows with the character height, a pixel or so a step: the
// first height whose ink is as tall or taller, or the one before it where
// that came closer.
void TFittedText::FitHeight(LOGFONTW& font, LONG height)
{
    LONG best = 1, bestMiss = LONG_MAX;
    for (LONG character = std::max<LONG>(1, height / 2); character <= 3 * height + 1; ++character) {
        font.lfHeight = -character;
        Remake(font);
        const LONG miss = std::abs(Height(ink_) - height);
        if (miss < bestMiss) {
            best = character;
            bestMiss = miss;
        }
        if (Height(ink_) >= height) break;
    }
    font.lfHeight = -best;
    Remake(font);
}

// The widest glyphs whose ink is no wider than asked (from a guess by the
// average width, a step at a time, since a step widens every character),
// then the room left shared out between the characters: less than a pixel
// each.
void TFittedText::FitWidth(LOGFONTW& font, LONG width)
{
    if (Width(ink_) != width && Width(ink_) > 0) {
        const TEXTMETRICW metrics = MetricsOf(font_);
        font.lfWidth = std::max<LONG>(1, MulDiv(metrics.tmAveCharWidth, width, Width(ink_)));
        Remake(font);
        while (Width(ink_) <= width && font.lfWidth < 4 * metrics.tmAveCharWidth) {
            ++font.lfWidth;
            Remake(font);
        }
        while (font.lfWidth > 1 && Width(ink_) > width) {
            --font.lfWidth;
            Remake(font);
        }
    }
    const LONG room = width - Width(ink_);
    const auto gaps = static_cast<LONG>(text_.size()) - 1;
    if (room <= 0 || gaps <= 0) return;
    advances_ = AdvancesOf(font_, text_);
    for (LONG gap = 0; gap < gaps; ++gap)
        advances_[static_cast<std::size_t>(gap)] += room * (gap + 1) / gaps - room * gap / gaps;
    ink_ = InkOf(font_, text_, advances_);
}
