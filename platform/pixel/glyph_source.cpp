#include "glyph_source.h"

void TGlyphSource::Write(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& kept,
                         std::string_view text)
{
    if (InkBlendsAsSystemDoes())
        BlendInk(kept.Ink, x, y, rows);
    else
        WriteItself(rows, x, y, kept, text);
}

void TGlyphSource::WriteItself(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& kept,
                               std::string_view /*text*/)
{
    BlendInk(kept.Ink, x, y, rows);
}
