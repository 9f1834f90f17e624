/*
 * Turns a caption into ink through the page's text canvas: the font is chosen, the text
 * rasterized, its coverage taken, and covered pixels tinted with the colour. The page holds the
 * current font and the untaken coverage between calls, so these steps must keep their order.
 */
#include "web/web_glyphs.h"

#include "text/caption_text.h"
#include "web/web_page.h"

#include <array>
#include <limits>
#include <vector>

void TWebGlyphs::SetFont(const TFontDescription& font, double scale, std::uint32_t colour)
{
    font_ = font;
    scale_ = scale;
    colour_ = colour;
    FontChanged();
}

int TWebGlyphs::CellHeight()
{
    return mordovia_page_set_canvas_font(font_.Name.c_str(), font_.Height, scale_, font_.Bold, font_.Italic);
}

TCaptionPixels TWebGlyphs::Rasterize(std::string_view text)
{
    CellHeight(); // the font is chosen
    const std::u16string characters = CaptionToText(text);
    const int length = static_cast<int>(std::min<std::size_t>(characters.size(), std::numeric_limits<int>::max()));
    std::array<int, 4> edges{};
    const double advance = mordovia_page_rasterize_caption(characters.data(), length, edges.data());
    const auto [left, top, right, bottom] = edges;
    const int width = right - left, height = bottom - top;
    // The edges are offsets from the cell's corner and may be negative: left -2 and right 10 make
    // 12 columns, column 0 lying at -2.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    mordovia_page_take_caption_coverage(coverage.data());
    TCaptionPixels caption;
    caption.Width = advance;
    KeepInk(caption, left, top, width, height, [&](int x, int y) {
        const std::uint8_t covered = coverage[static_cast<std::size_t>(y) * width + x];
        return covered == 0 ? 0 : PremultipliedInk(colour_, covered);
    });
    return caption;
}
