#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Turns one row of crossing bits into the inside of an even-odd fill and
// writes the fill colour there: bit i of word w stands for pixel 64 w + i,
// and a set bit flips the parity from that pixel on. The row's crossing
// words are left zero. At most `pixels` pixels are written; where the
// parity is still odd after the last word, the fill runs on to the end.
using TRowFill = void (*)(std::uint64_t* crossings, std::size_t words, std::uint32_t* row, std::size_t pixels,
                          std::uint32_t color);

enum class TVectorPath { Baseline, Avx2, Avx512 };

// Whether this processor can run the path; the baseline always can.
bool Supported(TVectorPath path);
TRowFill RowFillFor(TVectorPath path);
// The fastest path this processor runs, chosen once.
TVectorPath BestVectorPath();
