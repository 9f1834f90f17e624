#pragma once

#include "window/font_description.h"

#include "win32/win32_api.h"

#include <string_view>

// The fonts a described font's texts are written in at one density. The
// size a text must have there is the one the stored face gives it at
// 96 dpi, scaled by dpi / 96: the height the description asks for (the
// characters' or the cell's), or less where the face has no such size. The
// stored face writes a text where it has every character of the text at
// that size, within a pixel. Where it lacks
// a character (a bitmap face of another code page: "MS Sans Serif" on an
// English system has no Cyrillic) or the size (a bitmap face comes in a
// few sizes only), the text is written in Windows' own substitute for
// dialog text, "MS Shell Dlg" ("Microsoft Sans Serif", a TrueType face that
// Windows links to others for the scripts it lacks), at that height, in
// the same style. So wherever the stored face serves, nothing changes.
class TTextFonts {
public:
    TTextFonts(const TFontDescription& description, int dpi);
    TTextFonts(const TTextFonts&) = delete;
    TTextFonts& operator=(const TTextFonts&) = delete;
    ~TTextFonts();

    // The font the description names, as the system gives it at the density.
    HFONT Stored() const { return stored_; }
    HFONT Substitute() const { return substitute_; }
    bool StoredWrites(std::wstring_view text) const;
    HFONT For(std::wstring_view text) const { return StoredWrites(text) ? stored_ : substitute_; }
    // The cell height texts have: the one a digit is written in.
    int CellHeight() const { return cellHeight_; }

private:
    HDC measure_;
    HFONT stored_;
    HFONT substitute_ = nullptr;
    bool storedHasTheSize_ = false;
    int cellHeight_ = 0;
};

// The system's font for the description at the density: heights, given
// for 96 dpi, scale by dpi / 96. The caller owns the font.
HFONT MakeFont(const TFontDescription& description, int dpi);
// Whether the font selected into the device context has a glyph for every
// character of the text. A bitmap face holds exactly its code page.
bool HasEveryCharacter(HDC dc, std::wstring_view text);
TEXTMETRICW MetricsOf(HFONT font);
// The size of the text's cells, side by side, in the font.
SIZE ExtentOf(HFONT font, std::wstring_view text);
// The cell height of the font, in pixels.
int CellHeightOf(HFONT font);
