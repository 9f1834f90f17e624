#pragma once

#include <cstddef>
#include <cstdint>

// One row of a polygon's bit planes, bit i of word w standing for pixel
// 64 w + i: a set crossing bit flips the even-odd parity from that pixel
// on; a set outline bit is a pixel of the outline.
struct TPlaneRow {
    std::uint64_t* Crossings;
    std::uint64_t* Outline;
    std::size_t Words;
};

// Writes the row: the fill colour inside, then the outline colour on the
// outline. At most `pixels` pixels are written; where the parity is still
// odd after the last word, the fill runs on to the end. Both planes' words
// are left zero.
using TRowFill = void (*)(TPlaneRow planes, std::uint32_t* row, std::size_t pixels, std::uint32_t fill,
                          std::uint32_t outline);

enum class TVectorPath { Baseline, Avx2, Avx512 };

// Whether this processor can run the path; the baseline always can.
bool Supported(TVectorPath path);
TRowFill RowFillFor(TVectorPath path);
// The fastest path this processor runs, chosen once.
TVectorPath BestVectorPath();
