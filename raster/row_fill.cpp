/*
 * Chooses the routine that turns a row's crossing and outline bits into pixels, and holds the one
 * that needs no vector instructions. RowFillFor does not ask the processor, so a path has to pass
 * Supported first, as BestVectorPath's choice does. The baseline fill takes masks of 64 pixels
 * from TRowWords, which clears the planes as it goes, and writes each mask as runs of one colour.
 */
#include "raster/row_fill.h"

#include "raster/row_words.h"

#if MORDOVIA_X86_VECTOR_PATHS
#include "raster/row_fill_x86.h"
#endif

#include <algorithm>

using row_words::LowBits;
using row_words::TRowWords;
using row_words::WordPixels;

namespace {

void WriteRuns(std::uint32_t* out, std::uint64_t mask, std::uint32_t color)
{
    if (mask == ~std::uint64_t{0}) {
        std::fill(out, out + WordPixels, color);
        return;
    }
    // Leaving at zero also keeps __builtin_ctzll from a zero argument, for which its result is
    // undefined.
    while (mask != 0) {
        const int start = __builtin_ctzll(mask);
        // Inverted, the run's end becomes the lowest set bit: mask 0b0110 starts at 1, rest ends
        // in 100, so the length is 2.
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
        // Next has already taken the outline's bits out of inside, so no pixel is written twice.
        WriteRuns(row + first, inside, fill);
        WriteRuns(row + first, edge, outline);
    }
}

} // namespace

bool Supported(TVectorPath path)
{
    switch (path) {
    case TVectorPath::Baseline: return true;
#if MORDOVIA_X86_VECTOR_PATHS
    case TVectorPath::Avx2: return ProcessorHasAvx2();
    case TVectorPath::Avx512: return ProcessorHasAvx512();
#else
    case TVectorPath::Avx2:
    case TVectorPath::Avx512: return false;
#endif
    }
    return false;
}

TRowFill RowFillFor(TVectorPath path)
{
    switch (path) {
#if MORDOVIA_X86_VECTOR_PATHS
    case TVectorPath::Avx2: return FillRowAvx2;
    case TVectorPath::Avx512: return FillRowAvx512;
#else
    // A path that is not built falls back to the baseline.
    case TVectorPath::Avx2:
    case TVectorPath::Avx512: break;
#endif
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
