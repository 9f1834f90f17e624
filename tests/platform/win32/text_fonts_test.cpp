#include "app/form1_description.h"
#include "win32/fitted_text.h"
#include "win32/text_fonts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::wstring ButtonCaption = L"Нарисовать карту Мордовии";

// The fonts the main window writes with: its own and its button's.
std::vector<TFontDescription> ProgramFonts()
{
    return {Form1Description().Font, Form1Description().Buttons.at(0).Font};
}

bool FontHasEveryCharacter(HFONT font, const std::wstring& text)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    const bool has = HasEveryCharacter(dc, text);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return has;
}

// On an English system "MS Sans Serif" has no Cyrillic: no text may be
// written in boxes, in either script, on any system.
TEST(TextFonts, EachTextIsWrittenInAFontThatHasEveryCharacterOfIt)
{
    for (const TFontDescription& description : ProgramFonts()) {
        const TTextFonts fonts(description, 96);
        for (const std::wstring& text : {ButtonCaption, std::wstring(L"Ардатовский"), std::wstring(L"г. Саранск"),
                                         std::wstring(L"Zürich"), std::wstring(L"Temnikov 2")})
            EXPECT_TRUE(FontHasEveryCharacter(fonts.For(text), text)) << description.Name << description.Height;
    }
}

// So that nothing changes where the stored face serves: Latin text on any
// system, Cyrillic on a Russian one.
TEST(TextFonts, WhereTheStoredFaceHasEveryCharacterAtTheSizeItWritesTheText)
{
    const TTextFonts fonts(Form1Description().Font, 96);
    EXPECT_EQ(fonts.For(L"Temnikov"), fonts.Stored());
    EXPECT_EQ(fonts.CellHeight(), 13);
    for (const std::wstring& text : {ButtonCaption, std::wstring(L"Ардатовский")})
        EXPECT_EQ(fonts.For(text) == fonts.Stored(), FontHasEveryCharacter(fonts.Stored(), text));
}

int CharacterHeightOf(HFONT font)
{
    const TEXTMETRICW metrics = MetricsOf(font);
    return static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading);
}

// "MS Sans Serif" comes at a few sizes only (cells of 13, 16, 20 and 40 px
// under Wine at 96 dpi): at a density that has none for the text, the
// substitute gives the size. The tests' screen has 96 dpi.
TEST(TextFonts, TextsAreAsTallAsAt96DpiScaled)
{
    for (const TFontDescription& description : ProgramFonts()) {
        const int at96 = CharacterHeightOf(TTextFonts(description, 96).For(ButtonCaption));
        EXPECT_LE(at96, -description.Height);
        for (const int dpi : {120, 144, 192}) {
            const TTextFonts fonts(description, dpi);
            EXPECT_NEAR(CharacterHeightOf(fonts.For(ButtonCaption)), at96 * dpi / 96.0, 1) << description.Height << dpi;
            EXPECT_NEAR(CharacterHeightOf(fonts.For(L"0")), at96 * dpi / 96.0, 1) << description.Height << dpi;
        }
    }
}

TEST(FittedText, ItsInkIsTheSizeAskedWithinAPixel)
{
    LOGFONTW face{};
    face.lfWeight = FW_BOLD;
    face.lfItalic = TRUE;
    face.lfCharSet = DEFAULT_CHARSET;
    std::wstring_view(L"MS Shell Dlg").copy(face.lfFaceName, LF_FACESIZE - 1);
    for (const SIZE ink : {SIZE{303, 20}, SIZE{363, 24}, SIZE{250, 20}, SIZE{484, 32}}) {
        const TFittedText text(face, ButtonCaption, ink);
        EXPECT_NEAR(text.Ink().right - text.Ink().left, ink.cx, 1) << ink.cx << "x" << ink.cy;
        EXPECT_NEAR(text.Ink().bottom - text.Ink().top, ink.cy, 1) << ink.cx << "x" << ink.cy;
    }
}

} // namespace
