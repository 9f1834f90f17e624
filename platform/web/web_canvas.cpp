/*
 * Draws figures and captions into the pixel rows of one surface. Figures take their fill from the
 * current Brush and black for the outline. Captions come from an ink store that is keyed to one
 * font and colour, so SetFont comes before any text is measured or drawn.
 */
#include "web_canvas.h"

#include "caption_bounds.h"
#include "ellipse_fill.h"

#include "web_page.h"

#include <cmath>

TWebPalette SystemPalette()
{
    return {0xFF000000u | WebPage::SystemColour(0), 0xFF000000u | WebPage::SystemColour(1)};
}

std::uint32_t ToSurfacePixel(TColor color, const TWebPalette& palette)
{
    if (color.IsSystem())
        return color.SystemColor() == TSystemColor::ButtonFace ? palette.ButtonFace : palette.WindowText;
    // Red lands in the lowest byte: red 0x10, green 0x20 and blue 0x30 give 0xFF302010.
    return 0xFF000000u | std::uint32_t{color.Blue()} << 16 | std::uint32_t{color.Green()} << 8 | color.Red();
}

void TWebCanvas::SetFont(const TFontDescription& font, double scale)
{
    captions_.SetFont(font, scale, Resolve(font.Color));
}

void TWebCanvas::Polygon(std::span<const TPoint> points)
{
    if (points.empty()) return;
    std::optional<std::uint32_t> fill;
    // A style other than solid leaves the fill empty, so the rasterizer gets the outline colour
    // alone.
    if (Brush.Style() == bsSolid) fill = Resolve(Brush.Color());
    rasterizer_.Draw(surface_.Pixels(), points, fill, Resolve(clBlack));
}

void TWebCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    std::optional<std::uint32_t> inside;
    if (Brush.Style() == bsSolid) inside = Resolve(Brush.Color());
    FillEllipse(surface_.Pixels(), discs_, x1, y1, x2, y2, inside, Resolve(clBlack));
}

void TWebCanvas::FillBackground(const TSurfaceRect& area)
{
    FillArea(surface_.Pixels(), area.Left, area.Top, area.Right, area.Bottom, surface_.Background());
}

int TWebCanvas::TextHeight(std::string_view /*text*/)
{
    return captions_.Height();
}

TSurfaceRect TWebCanvas::TextBounds(std::int32_t x, std::int32_t y, std::string_view text, TBrushStyle style)
{
    const TCaptionInk& caption = captions_.Of(text);
    return CaptionBounds(x, y, caption, captions_.Height(), style);
}

void TWebCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    if (text.empty()) return;
    // 64 bits keep the sums below from overflowing for y near the ends of its range. With height
    // 16 on a surface 600 high, y = 616 and y = -32 are skipped, while 615 and -31 are drawn. The
    // test comes before the ink is fetched, so a skipped caption is not rasterized.
    const std::int64_t height = captions_.Height();
    // The browser's glyphs stay within a cell's height above and below it.
    if (std::int64_t{y} - height >= surface_.Height() || std::int64_t{y} + 2 * height <= 0) return;
    const TCaptionInk& caption = captions_.Of(text);
    // The background goes down before the ink, or it would cover the glyphs; an advance of 40.25
    // fills 41 columns.
    if (Brush.Style() == bsSolid)
        FillArea(surface_.Pixels(), x, y, x + static_cast<std::int64_t>(std::ceil(caption.Width)), y + height,
                 Resolve(Brush.Color()));
    BlendInk(caption.Ink, x, y, surface_.Pixels());
}
