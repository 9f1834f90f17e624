/*
 * Writes polygon rows with AVX2 or AVX-512 stores. TRowWords hands out masks of 64 pixels, and the
 * store helpers cut them into groups, 8 pixels wide for AVX2 and 16 for AVX-512, touching only
 * pixels whose bits are set. The target attributes confine the vector instructions to the
 * functions that carry them, so the processor checks at the end can run on a processor without
 * them; they have to succeed before the matching fill is called.
 */
#include "raster/row_fill_x86.h"

#include "raster/row_words.h"

#include <immintrin.h>

using row_words::TRowWords;

namespace {

__attribute__((target("avx2"))) void MaskStoreAvx2(std::uint32_t* out, std::uint64_t mask, __m256i color)
{
    // Lane i tests bit i of the group: bits 0b101 select lanes 0 and 2.
    const __m256i lanes = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    for (std::size_t group = 0; group < 8; ++group, mask >>= 8) {
        const auto bits = static_cast<int>(mask & 0xFF);
        std::uint32_t* target = out + 8 * group;
        if (bits == 0xFF) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), color);
        } else if (bits != 0) {
            const __m256i selected = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(bits), lanes), lanes);
            // The store goes by each lane's top bit, which the comparison sets with all the
            // others. Lanes left out are not written, so a group reaching past the row's last
            // pixel does no harm there.
            _mm256_maskstore_epi32(reinterpret_cast<int*>(target), selected, color);
        }
    }
}

} // namespace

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

namespace {

__attribute__((target("avx512f"))) void MaskStoreAvx512(std::uint32_t* out, std::uint64_t mask, __m512i color)
{
    // The cast keeps the low 16 bits, and the shift brings the next 16 down for the following
    // group.
    for (std::size_t group = 0; group < 4; ++group, mask >>= 16)
        _mm512_mask_storeu_epi32(out + 16 * group, static_cast<__mmask16>(mask), color);
}

} // namespace

__attribute__((target("avx512f"))) void FillRowAvx512(TPlaneRow planes, std::uint32_t* row, std::size_t pixels,
                                                      std::uint32_t fill, std::uint32_t outline)
{
    const __m512i fillColor = _mm512_set1_epi32(static_cast<int>(fill));
    const __m512i outlineColor = _mm512_set1_epi32(static_cast<int>(outline));
    TRowWords words(planes, pixels);
    std::size_t first = 0;
    std::uint64_t inside = 0, edge = 0;
    while (words.Next(first, inside, edge)) {
        // No test for zero is needed here, as a store with an empty mask writes nothing.
        MaskStoreAvx512(row + first, inside, fillColor);
        if (edge != 0) MaskStoreAvx512(row + first, edge, outlineColor);
    }
}

bool ProcessorHasAvx2()
{
    return __builtin_cpu_supports("avx2");
}

bool ProcessorHasAvx512()
{
    return __builtin_cpu_supports("avx512f");
}
