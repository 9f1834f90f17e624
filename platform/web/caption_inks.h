#pragma once

#include "caption_bounds.h"
#include "font_description.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A caption as the browser writes it.
using TCaptionInk = TCaptionPixels;

// The captions drawn in one font and colour, rasterized once by the browser
// and kept from frame to frame, so a map redrawn asks the browser nothing.
class TCaptionInks {
public:
    // `scale` is the device pixels to one CSS pixel.
    void SetFont(const TFontDescription& font, double scale, std::uint32_t colour);
    // The font's cell height, in device pixels.
    int Height();
    // The text is bytes as read from a region file.
    const TCaptionInk& Of(std::string_view text);

private:
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    TCaptionInk Rasterize(std::string_view text);

    TFontDescription font_;
    double scale_ = 1;
    std::uint32_t colour_ = 0;
    std::optional<int> height_;
    std::unordered_map<std::string, TCaptionInk, THash, std::equal_to<>> inks_;
};
