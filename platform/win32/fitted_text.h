#pragma once

#include "win32/win32_api.h"

#include <string>
#include <string_view>
#include <vector>

// The box of the pixels a text's glyphs cover when written with its cell's
// top-left corner at (0, 0); advances, where given, space its characters
// (ExtTextOut's), else the font's own do.
RECT InkOf(HFONT font, std::wstring_view text, const std::vector<INT>& advances = {});

// A text written so that its ink has a given size: at a density where its
// face has no size of its own, the text keeps the shape it has at 96 dpi,
// scaled. Its character height is the one whose ink is as tall as asked,
// its width narrowed where the ink is too wide, and its characters spaced
// out by whole pixels until the ink is as wide as asked.
class TFittedText {
public:
    // `face` gives the face and style; its sizes are chosen here.
    TFittedText(const LOGFONTW& face, std::wstring text, SIZE ink);
    TFittedText(const TFittedText&) = delete;
    TFittedText& operator=(const TFittedText&) = delete;
    ~TFittedText();

    // Returns the ink's box, counted from the text cell's top-left corner.
    const RECT& Ink() const { return ink_; }
    void WriteAt(HDC dc, int x, int y) const;

private:
    void FitHeight(LOGFONTW& font, LONG height);
    void FitWidth(LOGFONTW& font, LONG width);
    void Remake(const LOGFONTW& font);

    std::wstring text_;
    HFONT font_ = nullptr;
    std::vector<INT> advances_;
    RECT ink_{};
};
