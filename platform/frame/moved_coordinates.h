#pragma once

#include "geometry/wrapping.h"

#include <cstdint>

// Coordinates of a list moved by a 64-bit vector, for both the drawing and
// the following of a list.

// An offset less a move that keeps its polygon within 32 bits: the move
// counts only modulo 2^32.
inline std::int32_t OffsetLess(std::int32_t offset, std::int64_t move)
{
    return WrappingSub(offset, static_cast<std::int32_t>(static_cast<std::uint32_t>(move)));
}

inline std::int32_t To32(std::int64_t v)
{
    return static_cast<std::int32_t>(v); // within 32 bits: recorded so, or moved within FitsMoved
}
