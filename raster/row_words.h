#pragma once

#include "raster/row_fill.h"

#include <cstddef>
#include <cstdint>

// The walk over one row's plane words that every vector path shares.
namespace row_words {

inline constexpr std::size_t WordPixels = 64;

inline std::uint64_t PrefixXor(std::uint64_t bits)
{
    bits ^= bits << 1;
    bits ^= bits << 2;
    bits ^= bits << 4;
    bits ^= bits << 8;
    bits ^= bits << 16;
    bits ^= bits << 32;
    return bits;
}

inline std::uint64_t LowBits(std::size_t count)
{
    return count >= WordPixels ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// Each word's inside and outline masks in turn, with the parity carried
// from word to word; past the plane words the parity holds to the row's end.
class TRowWords {
public:
    TRowWords(TPlaneRow planes, std::size_t pixels)
        : planes_(planes), pixels_(pixels), rowWords_((pixels + WordPixels - 1) / WordPixels)
    {
    }

    // The next word with anything to write: its first pixel and its masks.
    bool Next(std::size_t& first, std::uint64_t& inside, std::uint64_t& outline)
    {
        for (; word_ < rowWords_; ++word_) {
            inside = parity_;
            outline = 0;
            if (word_ < planes_.Words) {
                inside ^= PrefixXor(planes_.Crossings[word_]);
                outline = planes_.Outline[word_];
                planes_.Crossings[word_] = 0;
                planes_.Outline[word_] = 0;
            } else if (parity_ == 0) {
                return false;
            }
            parity_ = std::uint64_t{0} - (inside >> 63);
            const std::uint64_t valid = LowBits(pixels_ - word_ * WordPixels);
            inside &= valid & ~outline;
            outline &= valid;
            if ((inside | outline) != 0) {
                first = word_++ * WordPixels;
                return true;
            }
        }
        return false;
    }

private:
    TPlaneRow planes_;
    std::size_t pixels_, rowWords_;
    std::size_t word_ = 0;
    std::uint64_t parity_ = 0;
};

} // namespace row_words
