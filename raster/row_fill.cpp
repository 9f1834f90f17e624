#include "row_fill.h"

#include <immintrin.h>

#include <algorithm>

namespace {

constexpr std::size_t WordPixels = 64;

std::uint64_t PrefixXor(std::uint64_t bits)
{
    bits ^= bits << 1;
    bits ^= bits << 2;
    bits ^= bits << 4;
    bits ^= bits << 8;
    bits ^= bits << 16;
    bits ^= bits << 32;
    return bits;
}

std::uint64_t LowBits(std::size_t count)
{
    return count >= WordPixels ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// The inside mask of each word in turn, with the parity carried from word
// to word; past the crossing words the parity holds to the row's end.
class TInsideWords {
public:
    TInsideWords(std::uint64_t* crossings, std::size_t words, std::size_t pixels)
        : crossings_(crossings), words_(words), pixels_(pixels), rowWords_((pixels + WordPixels - 1) / WordPixels)
    {
    }

    // The next word with pixels inside: its first pixel and its mask.
    bool Next(std::size_t& first, std::uint64_t& inside)
    {
        for (; word_ < rowWords_; ++word_) {
            inside = parity_;
            if (word_ < words_) {
                inside ^= PrefixXor(crossings_[word_]);
                crossings_[word_] = 0;
            } else if (parity_ == 0) {
                return false;
            }
            parity_ = std::uint64_t{0} - (inside >> 63);
            inside &= LowBits(pixels_ - word_ * WordPixels);
            if (inside != 0) {
                first = word_++ * WordPixels;
                return true;
            }
        }
        return false;
    }

private:
    std::uint64_t* crossings_;
    std::size_t words_, pixels_, rowWords_;
    std::size_t word_ = 0;
    std::uint64_t parity_ = 0;
};

void FillRowBaseline(std::uint64_t* crossings, std::size_t words, std::uint32_t* row, std::size_t pixels,
                     std::uint32_t color)
{
    TInsideWords insideWords(crossings, words, pixels);
    std::size_t first = 0;
    std::uint64_t inside = 0;
    while (insideWords.Next(first, inside)) {
        std::uint32_t* out = row + first;
        if (inside == ~std::uint64_t{0}) {
            std::fill(out, out + WordPixels, color);
            continue;
        }
        while (inside != 0) {
            const int start = __builtin_ctzll(inside);
            const std::uint64_t run = ~(inside >> start);
            const int length = run == 0 ? static_cast<int>(WordPixels) - start : __builtin_ctzll(run);
            std::fill(out + start, out + start + length, color);
            inside &= ~(LowBits(static_cast<std::size_t>(length)) << start);
        }
    }
}

__attribute__((target("avx2"))) void FillRowAvx2(std::uint64_t* crossings, std::size_t words, std::uint32_t* row,
                                                 std::size_t pixels, std::uint32_t color)
{
    const __m256i fill = _mm256_set1_epi32(static_cast<int>(color));
    const __m256i lanes = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    TInsideWords insideWords(crossings, words, pixels);
    std::size_t first = 0;
    std::uint64_t inside = 0;
    while (insideWords.Next(first, inside)) {
        std::uint32_t* out = row + first;
        for (int group = 0; group < 8; ++group, inside >>= 8) {
            const auto bits = static_cast<int>(inside & 0xFF);
            std::uint32_t* target = out + 8 * group;
            if (bits == 0xFF) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), fill);
            } else if (bits != 0) {
                const __m256i selected = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(bits), lanes), lanes);
                _mm256_maskstore_epi32(reinterpret_cast<int*>(target), selected, fill);
            }
        }
    }
}

__attribute__((target("avx512f"))) void FillRowAvx512(std::uint64_t* crossings, std::size_t words,
                                                      std::uint32_t* row, std::size_t pixels, std::uint32_t color)
{
    const __m512i fill = _mm512_set1_epi32(static_cast<int>(color));
    TInsideWords insideWords(crossings, words, pixels);
    std::size_t first = 0;
    std::uint64_t inside = 0;
    while (insideWords.Next(first, inside)) {
        std::uint32_t* out = row + first;
        for (int group = 0; group < 4; ++group, inside >>= 16) {
            const auto mask = static_cast<__mmask16>(inside & 0xFFFF);
            if (mask != 0) _mm512_mask_storeu_epi32(out + 16 * group, mask, fill);
        }
    }
}

} // namespace

bool Supported(TVectorPath path)
{
    switch (path) {
    case TVectorPath::Baseline: return true;
    case TVectorPath::Avx2: return __builtin_cpu_supports("avx2");
    case TVectorPath::Avx512:
        return __builtin_cpu_supports("avx512f");
    }
    return false;
}

TRowFill RowFillFor(TVectorPath path)
{
    switch (path) {
    case TVectorPath::Avx2: return FillRowAvx2;
    case TVectorPath::Avx512: return FillRowAvx512;
    case TVectorPath::Baseline: break;
    }
    return FillRowBaseline;
}

TVectorPath BestVectorPath()
{
    static const TVectorPath best = [] {
        if (Supported(TVectorPath::Avx512)) return TVectorPath::Avx512;
        if (Supported(TVectorPath::Avx2)) return TVectorPath::Avx2;
        return TVectorPath::Baseline;
    }();
    return best;
}
