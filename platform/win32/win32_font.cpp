/*
 * Builds a GDI font from a description, or throws if GDI makes none.
 */
#include "win32_font.h"

#include "wide_text.h"

#include <stdexcept>

HFONT MakeFont(const TFontDescription& description, int dpi)
{
    LOGFONTW font{};
    // A height of -12 at 144 dpi becomes -18; the sign is kept.
    font.lfHeight = MulDiv(description.Height, dpi, 96);
    font.lfWeight = description.Bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = description.Italic ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    // Cut to leave room for the terminating null, which the zeroed structure supplies.
    const std::wstring face = ToWide(description.Name).substr(0, LF_FACESIZE - 1);
    face.copy(font.lfFaceName, face.size());
    const HFONT made = CreateFontIndirectW(&font);
    if (made == nullptr) throw std::runtime_error("Error creating font");
    return made;
}
