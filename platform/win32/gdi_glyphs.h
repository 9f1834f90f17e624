#pragma once

#include "glyph_source.h"

#include "win32_api.h"

#include <cstdint>
#include <string_view>

// Captions as GDI writes them in one font and colour. Each is written once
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

    // The font is not owned and must outlive its use here; `colour` is GDI's.
    void SetFont(HFONT font, COLORREF colour);

    int CellHeight() override;
    TCaptionPixels Rasterize(std::string_view text) override;

protected:
    void WriteItself(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& kept,
                     std::string_view text) override;

private:
    void WriteWithGdi(HDC dc, int x, int y, std::wstring_view text) const;

    HDC measure_;
    HFONT font_ = nullptr;
    COLORREF colour_ = 0;
};
