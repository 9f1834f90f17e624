#include "glyph_source.h"

void TGlyphSource::Write(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& kept,
                         std::string_view /*text*/)
{
    BlendInk(kept.Ink, x, y, rows);
}
