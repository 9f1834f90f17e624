#pragma once

#include "pixel/glyph_source.h"
#include "win32/text_fonts.h"

#include "win32/win32_api.h"

#include <cstdint>
#include <string_view>

// Captions as GDI writes them in one described font and colour, each in
// the font of it that has its characters (TTextFonts). Each is written once
// in black on white to learn its coverage, kept as ink in the colour, and
// blended in from then on, where that gives GDI's own pixels (a font
// without antialiasing, as Windows' "MS Sans Serif" is); otherwise GDI
// writes every caption itself.
class TGdiGlyphs final : public TGlyphSource {
public:
    TGdiGlyphs();
    TGdiGlyphs(const TGdiGlyphs&) = delete;
    TGdiGlyphs& operator=(const TGdiGlyphs&) = delete;
    ~TGdiGlyphs() override;

    // The fonts are not owned and must outlive their use here; without
    // any, the system's dialog font writes. `colour` is GDI's.
    void SetFont(const TTextFonts* fonts, COLORREF colour);

    int CellHeight() override;
    TCaptionPixels Rasterize(std::string_view text) override;

protected:
    void WriteItself(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& kept,
                     std::string_view text) override;

private:
    HFONT FontFor(std::wstring_view text) const;
    static void WriteWithGdi(HDC dc, int x, int y, HFONT font, std::wstring_view text);

    HDC measure_;
    const TTextFonts* fonts_ = nullptr;
    COLORREF colour_ = 0;
};
