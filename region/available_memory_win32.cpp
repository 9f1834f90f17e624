#include "region/point_budget.h"

#include <windows.h>

#include <limits>

// The physical memory the system has free to give.
std::uint64_t AvailableMemoryBytes()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    if (GlobalMemoryStatusEx(&status) == 0) return std::numeric_limits<std::uint64_t>::max();
    return status.ullAvailPhys;
}
