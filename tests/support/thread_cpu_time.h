#pragma once

#include <chrono>

#ifdef _WIN32
#include "win32/win32_api.h" // windows.h without its TextOut macro, which would rename the canvas's own
#else
#include <ctime>
#endif

// The processor time the calling thread has used. A test that bounds the
// cost of some work bounds this, not the wall clock: other work on a loaded
// machine stretches the wall clock many times over, but not the time this
// thread computes.
inline std::chrono::nanoseconds ThreadCpuTime()
{
#ifdef _WIN32
    FILETIME created, ended, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user);
    const auto ticks = [](const FILETIME& t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    return std::chrono::nanoseconds((ticks(kernel) + ticks(user)) * 100); // in units of 100 ns
#else
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
#endif
}
