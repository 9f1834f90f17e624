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

void WriteRuns(std::uint32_t* out, std::uint64_t mask, std::uint32_t color)
{
    if (mask == ~std::uint64_t{0}) {
        std::fill(out, out + WordPixels, color);
        return;
    }
    while (mask != 0) {
        const int start = __builtin_ctzll(mask);
        const std::uint64_t rest = ~(mask >> start);
        const int length = rest == 0 ? static_cast<int>(WordPixels) - start : __builtin_ctzll(rest);
        std::fill(out + start, out + start + length, color);
        mask &= ~(LowBits(static_cast<std::size_t>(length)) << start);
    }
}

void FillRowBaseline(TPlaneRow planes, std::uint32_t* row, std::size_t pixels, std::uint32_t fill,
                     std::uint32_t outline)
{
    TRowWords words(planes, pixels);
    std::size_t first = 0;
    std::uint64_t inside = 0, edge = 0;
    while (words.Next(first, inside, edge)) {
        WriteRuns(row + first, inside, fill);
        WriteRuns(row + first, edge, outline);
    }
}

__attribute__((target("avx2"))) void MaskStoreAvx2(std::uint32_t* out, std::uint64_t mask, __m256i color)
{
    const __m256i lanes = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    for (std::size_t group = 0; group < 8; ++group, mask >>= 8) {
        const auto bits = static_cast<int>(mask & 0xFF);
        std::uint32_t* target = out + 8 * group;
        if (bits == 0xFF) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), color);
        } else if (bits != 0) {
            const __m256i selected = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(bits), lanes), lanes);
            _mm256_maskstore_epi32(reinterpret_cast<int*>(target), selected, color);
        }
    }
}

__attribute__((target("avx2"))) void FillRowAvx2(TPlaneRow planes, std::uint32_t* row, std::size_t pixels,
                                                 std::uint32_t fill, std::uint32_t outline)
{
    const __m256i fillColor = _mm256_set1_epi32(static_cast<int>(fill));
    const __m256i outlineColor = _mm256_set1_epi32(static_cast<int>(outline));
    TRowWords words(planes, pixels);
    std::size_t first = 0;
    std::uint64_t inside = 0, edge = 0;
    while (words.Next(first, inside, edge)) {
        if (inside != 0) MaskStoreAvx2(row + first, inside, fillColor);
        if (edge != 0) MaskStoreAvx2(row + first, edge, outlineColor);
    }
}

__attribute__((target("avx512f"))) void MaskStoreAvx512(std::uint32_t* out, std::uint64_t mask, __m512i color)
{
    for (std::size_t group = 0; group < 4; ++group, mask >>= 16)
        _mm512_mask_storeu_epi32(out + 16 * group, static_cast<__mmask16>(mask), color);
}

__attribute__((target("avx512f"))) void FillRowAvx512(TPlaneRow planes, std::uint32_t* row, std::size_t pixels,
                                                      std::uint32_t fill, std::uint32_t outline)
{
    const __m512i fillColor = _mm512_set1_epi32(static_cast<int>(fill));
    const __m512i outlineColor = _mm512_set1_epi32(static_cast<int>(outline));
    TRowWords words(planes, pixels);
    std::size_t first = 0;
    std::uint64_t inside = 0, edge = 0;
    while (words.Next(first, inside, edge)) {
        MaskStoreAvx512(row + first, inside, fillColor);
        if (edge != 0) MaskStoreAvx512(row + first, edge, outlineColor);
    }
}

} // namespace

bool Supported(TVectorPath path)
{
    switch (path) {
    case TVectorPath::Baseline: return true;
    case TVectorPath::Avx2: return __builtin_cpu_supports("avx2");
    case TVectorPath::Avx512: return __builtin_cpu_supports("avx512f");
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
