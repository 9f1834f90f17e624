#include "win32/gdi_glyphs.h"

#include "text/caption_text.h"
#include "win32/dib_surface.h"
#include "win32/wide_text.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr std::uint32_t White = 0xFFFFFF;

int LengthOf(std::wstring_view text)
{
    return static_cast<int>(text.size()); // a caption is at most 255 bytes
}

} // namespace

TGdiGlyphs::TGdiGlyphs() : measure_(CreateCompatibleDC(nullptr))
{
    if (measure_ == nullptr) throw std::runtime_error("Error creating window device context");
}

TGdiGlyphs::~TGdiGlyphs()
{
    DeleteDC(measure_);
}

void TGdiGlyphs::SetFont(const TTextFonts* fonts, COLORREF colour)
{
    fonts_ = fonts;
    colour_ = colour;
    FontChanged();
}

HFONT TGdiGlyphs::FontFor(std::wstring_view text) const
{
    return fonts_ != nullptr ? fonts_->For(text) : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int TGdiGlyphs::CellHeight()
{
    return fonts_ != nullptr ? fonts_->CellHeight() : CellHeightOf(FontFor(L"0"));
}

// A font is selected only while it writes or measures, so that the fonts
// can go whenever their owner replaces them.
void TGdiGlyphs::WriteWithGdi(HDC dc, int x, int y, HFONT font, std::wstring_view text)
{
    const HGDIOBJ previous = SelectObject(dc, font);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, x, y, text.data(), LengthOf(text));
    SelectObject(dc, previous);
}

// The text in black on white, its cell's height clear of every edge for
// glyphs that reach past it; what is not white is its coverage.
TCaptionPixels TGdiGlyphs::Rasterize(std::string_view text)
{
    const std::wstring wide = ToWide(CaptionToText(text));
    const HFONT font = FontFor(wide); // once: the choice reads the text's glyphs
    SIZE extent{0, 0};
    const HGDIOBJ previous = SelectObject(measure_, font);
    GetTextExtentPoint32W(measure_, wide.c_str(), LengthOf(wide), &extent);
    SelectObject(measure_, previous);
    TCaptionPixels caption;
    caption.Width = extent.cx;
    const int margin = CellHeight();
    TDibSurface scratch({extent.cx + 2 * margin, 3 * margin}, White);
    SetTextColor(scratch.Dc(), RGB(0, 0, 0));
    WriteWithGdi(scratch.Dc(), margin, margin, font, wide);
    const TPixelSurface rows = scratch.Rows();
    const std::uint32_t ink = DibPixel(colour_);
    KeepInk(caption, -margin, -margin, rows.Width, rows.Height, [&rows, ink](int x, int y) {
        const std::uint32_t pixel = rows.Row(y)[x];
        const std::uint32_t coverage = 0xFF - std::min({pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF});
        return coverage == 0 ? 0 : PremultipliedInk(ink, coverage);
    });
    return caption;
}

// GDI writes onto a bitmap of its own: the rows under the caption are
// copied in, written on, and copied back.
void TGdiGlyphs::WriteItself(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& kept,
                             std::string_view text)
{
    const TSurfaceRect area =
        Intersection(CaptionBounds(x, y, kept, CellHeight(), bsClear), {0, 0, rows.Width, rows.Height});
    if (area.Empty()) return;
    const auto width = static_cast<int>(area.Right - area.Left), height = static_cast<int>(area.Bottom - area.Top);
    TDibSurface scratch({width, height}, 0);
    const TPixelSurface written = scratch.Rows();
    for (int row = 0; row < height; ++row) std::copy_n(rows.Row(area.Top + row) + area.Left, width, written.Row(row));
    SetTextColor(scratch.Dc(), colour_);
    const std::wstring wide = ToWide(CaptionToText(text));
    WriteWithGdi(scratch.Dc(), static_cast<int>(x - area.Left), static_cast<int>(y - area.Top), FontFor(wide), wide);
    const TPixelSurface back = scratch.Rows();
    for (int row = 0; row < height; ++row) std::copy_n(back.Row(row), width, rows.Row(area.Top + row) + area.Left);
}
