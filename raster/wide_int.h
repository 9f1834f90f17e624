#pragma once

#include <cstdint>

// Exact products of two 64-bit values, where an edge spans the whole 32-bit
// range; GCC and Clang both have the type.
__extension__ using TInt128 = __int128;

// Rounds towards minus infinity, whatever the signs.
constexpr std::int64_t FloorDiv(std::int64_t n, std::int64_t d)
{
    const std::int64_t q = n / d;
    return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

constexpr TInt128 FloorDiv(TInt128 n, TInt128 d)
{
    const TInt128 q = n / d;
    return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

constexpr TInt128 CeilDiv(TInt128 n, TInt128 d)
{
    return -FloorDiv(-n, d);
}
