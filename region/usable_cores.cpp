/*
 * Asks the platform for a core count, at least 1 in every branch.
 */
#include "region/usable_cores.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

std::size_t UsableCores()
{
#if defined(__EMSCRIPTEN__)
    return 1;
#elif defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return static_cast<std::size_t>(std::max(CPU_COUNT(&allowed), 1));
    // Reached also when the kernel's mask is larger than cpu_set_t, which fails the call.
    return std::max(std::thread::hardware_concurrency(), 1U);
#else
    return std::max(std::thread::hardware_concurrency(), 1U);
#endif
}
