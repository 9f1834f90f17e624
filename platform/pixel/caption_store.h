#pragma once

#include "pixel/caption_pixels.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class TGlyphSource;

// The captions of one font, rasterized once by the window system and kept
// from frame to frame, so that a map drawn again asks the system nothing.
class TCaptionStore {
public:
    explicit TCaptionStore(TGlyphSource& glyphs) : glyphs_(glyphs) {}

    // The font's cell height, in device pixels.
    int Height();
    const TCaptionPixels& Of(std::string_view text);
    // The system's font changed: everything kept goes.
    void Clear();

private:
    // Lookups by the bytes of a string_view, without making a string.
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    TGlyphSource& glyphs_;
    std::optional<int> height_;
    std::unordered_map<std::string, TCaptionPixels, THash, std::equal_to<>> kept_;
};
