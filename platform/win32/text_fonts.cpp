#include "win32/text_fonts.h"

#include "win32/wide_text.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

constexpr const wchar_t* SubstituteFace = L"MS Shell Dlg";

LOGFONTW LogicalFont(const TFontDescription& description, int height)
{
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = description.Bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = description.Italic ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    return font;
}

HFONT Made(const LOGFONTW& font)
{
    const HFONT made = CreateFontIndirectW(&font);
    if (made == nullptr) throw std::runtime_error("Error creating font");
    return made;
}

int LengthOf(std::wstring_view text)
{
    return static_cast<int>(std::min<std::size_t>(text.size(), 0x7FFFFFFF));
}

// A bitmap face has the characters of its character set's code page, and
// writes any other as its default character.
bool InCodePageOfFont(HDC dc, std::wstring_view text)
{
    CHARSETINFO charset{};
    const auto id = static_cast<DWORD_PTR>(static_cast<unsigned>(GetTextCharset(dc)));
    if (!TranslateCharsetInfo(reinterpret_cast<DWORD*>(id), &charset, TCI_SRCCHARSET)) return true;
    BOOL usedDefault = FALSE;
    const int bytes = WideCharToMultiByte(charset.ciACP, WC_NO_BEST_FIT_CHARS, text.data(), LengthOf(text), nullptr, 0,
                                          nullptr, &usedDefault);
    return bytes > 0 && !usedDefault;
}

} // namespace

HFONT MakeFont(const TFontDescription& description, int dpi)
{
    LOGFONTW font = LogicalFont(description, MulDiv(description.Height, dpi, 96));
    const std::wstring face = ToWide(description.Name).substr(0, LF_FACESIZE - 1);
    face.copy(font.lfFaceName, face.size());
    return Made(font);
}

bool HasEveryCharacter(HDC dc, std::wstring_view text)
{
    if (text.empty()) return true;
    std::vector<WORD> glyphs(text.size());
    if (GetGlyphIndicesW(dc, text.data(), LengthOf(text), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        return false;
    if (std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) != glyphs.end()) return false;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const bool scalable = (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) != 0;
    return scalable || InCodePageOfFont(dc, text);
}

TEXTMETRICW MetricsOf(HFONT font)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return metrics;
}

SIZE ExtentOf(HFONT font, std::wstring_view text)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.data(), LengthOf(text), &extent);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return extent;
}

namespace {

// The height a font description asks for by its sign: the characters'
// (negative) or the cell's (positive).
int HeightAsAsked(HFONT font, const TFontDescription& description)
{
    const TEXTMETRICW metrics = MetricsOf(font);
    const LONG height = description.Height < 0 ? metrics.tmHeight - metrics.tmInternalLeading : metrics.tmHeight;
    return static_cast<int>(height);
}

} // namespace

int CellHeightOf(HFONT font)
{
    return static_cast<int>(MetricsOf(font).tmHeight);
}

// The size at 96 dpi is the one asked for, or less where the face has no
// such size. It is not the size a face gives at 96 dpi on a denser screen:
// there the system has other bitmaps ("MS Sans Serif" has no 13-pixel
// cell on a 120-dpi system).
TTextFonts::TTextFonts(const TFontDescription& description, int dpi)
    : measure_(CreateCompatibleDC(nullptr)), stored_(MakeFont(description, dpi))
{
    if (measure_ == nullptr) {
        DeleteObject(stored_);
        throw std::runtime_error("Error creating window device context");
    }
    const HFONT at96 = MakeFont(description, 96);
    const int given = HeightAsAsked(at96, description), asked = std::abs(description.Height);
    DeleteObject(at96);
    const int height = MulDiv(asked > 0 ? std::min(asked, given) : given, dpi, 96);
    storedHasTheSize_ = std::abs(HeightAsAsked(stored_, description) - height) <= 1;
    LOGFONTW substitute = LogicalFont(description, description.Height < 0 ? -height : height);
    std::wstring_view(SubstituteFace).copy(substitute.lfFaceName, LF_FACESIZE - 1);
    substitute_ = Made(substitute);
    cellHeight_ = CellHeightOf(For(L"0"));
}

TTextFonts::~TTextFonts()
{
    DeleteDC(measure_);
    DeleteObject(stored_);
    DeleteObject(substitute_);
}

bool TTextFonts::StoredWrites(std::wstring_view text) const
{
    if (!storedHasTheSize_) return false;
    const HGDIOBJ previous = SelectObject(measure_, stored_);
    const bool writes = HasEveryCharacter(measure_, text);
    SelectObject(measure_, previous);
    return writes;
}
