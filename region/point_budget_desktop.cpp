#include "region/point_budget.h"

#include <limits>

// The desktop's rule: the map as large as the machine holds; one list may
// take what the system has available, less room for the window's surfaces
// (a 4K screen's frames at twice its scale, and the system's own).
std::uint64_t MapBytesForThisSystem()
{
    return std::numeric_limits<std::uint64_t>::max();
}

std::uint64_t ListBytesForThisSystem()
{
    constexpr std::uint64_t DrawingMargin = std::uint64_t{512} << 20;
    const std::uint64_t available = AvailableMemoryBytes();
    return available > DrawingMargin ? available - DrawingMargin : 0;
}
