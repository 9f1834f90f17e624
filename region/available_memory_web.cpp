#include "region/point_budget.h"

#include <emscripten/heap.h>

// What the browser can still give the program: its memory may grow to a
// limit. The allocator's free blocks within what it has are not counted:
// they lie scattered, and a list of points needs one block. Drawing a map
// reads its points where the table holds them, with no copy, and needs its
// surfaces: what the points may take leaves room for those, so that a map
// that loads can be drawn and panned.
std::uint64_t AvailableMemoryBytes()
{
    constexpr std::uint64_t DrawingSurfaces = std::uint64_t{64} << 20;
    const std::uint64_t growable = emscripten_get_heap_max() - emscripten_get_heap_size();
    return growable > DrawingSurfaces ? growable - DrawingSurfaces : 0;
}

// The page's rule: the map's points at most 2 GiB, what its memory can ever
// grow to, and one list at most half of what it can still grow by.
std::uint64_t MapBytesForThisSystem()
{
    return std::uint64_t{1} << 31;
}

std::uint64_t ListBytesForThisSystem()
{
    return AvailableMemoryBytes() / 2;
}
