#pragma once

#include <cstdint>

// Exact products of two 64-bit values, where an edge spans the whole 32-bit
// range; GCC and Clang both have the type.
__extension__ using TInt128 = __int128;

// Rounds towards minus infinity, whatever the signs. Written without a
// branch: the signs of a detailed outline's edges follow no pattern.
template <class TInteger>
constexpr TInteger FloorDiv(TInteger n, TInteger d)
{
    const TInteger q = n / d;
    return q - static_cast<TInteger>(n % d != 0 && ((n < 0) != (d < 0)));
}

constexpr TInt128 CeilDiv(TInt128 n, TInt128 d)
{
    return -FloorDiv(-n, d);
}
