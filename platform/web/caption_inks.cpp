#include "caption_inks.h"

#include "caption_text.h"
#include "web_page.h"

#include <limits>

namespace {

// More distinct texts than any map has captions: past it the inks are made
// again, so that no sequence of texts can grow the store without end.
constexpr std::size_t MostInksKept = 1024;

} // namespace

void TCaptionInks::SetFont(const TFontDescription& font, double scale, std::uint32_t colour)
{
    font_ = font;
    scale_ = scale;
    colour_ = colour;
    height_.reset();
    inks_.clear();
}

// The page's caption canvas keeps the font it is given here, until the
// next font.
int TCaptionInks::Height()
{
    if (!height_) {
        WebPage::SetCanvasFont(font_.Name.c_str(), font_.Height, scale_, font_.Bold, font_.Italic);
        height_ = WebPage::CanvasFontHeight();
    }
    return *height_;
}

const TCaptionInk& TCaptionInks::Of(std::string_view text)
{
    if (const auto found = inks_.find(text); found != inks_.end()) return found->second;
    if (inks_.size() >= MostInksKept) inks_.clear();
    return inks_.emplace(std::string(text), Rasterize(text)).first->second;
}

TCaptionInk TCaptionInks::Rasterize(std::string_view text)
{
    Height(); // the font is chosen
    const std::u16string characters = CaptionToText(text);
    WebPage::TCaptionBox box{};
    const int length = static_cast<int>(std::min<std::size_t>(characters.size(), std::numeric_limits<int>::max()));
    WebPage::RasterizeCaption(characters.data(), length, &box);
    const int width = box.Right - box.Left, height = box.Bottom - box.Top;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    WebPage::TakeCaptionCoverage(coverage.data());
    TCaptionInk ink;
    ink.Width = box.Width;
    ink.InkBox = {box.Left, box.Top, box.Right, box.Bottom};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t covered = coverage[static_cast<std::size_t>(y) * width + x];
            if (covered != 0) ink.Ink.push_back({box.Left + x, box.Top + y, PremultipliedInk(colour_, covered)});
        }
    return ink;
}
