/*
 * Finds one line of /proc/meminfo and turns its kilobytes into bytes. If the file cannot be
 * opened, the line is missing or its number cannot be read, the answer is the largest 64-bit
 * value, not zero.
 */
#include "region/point_budget.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <string>

// Linux's estimate of what can be allocated without swapping, from
// /proc/meminfo's MemAvailable line, in kB.
std::uint64_t AvailableMemoryBytes()
{
    constexpr std::uint64_t Unknown = std::numeric_limits<std::uint64_t>::max();
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        constexpr std::string_view Key = "MemAvailable:";
        if (line.compare(0, Key.size(), Key) != 0) continue;
        const std::size_t digits = line.find_first_of("0123456789", Key.size());
        if (digits == std::string::npos) return Unknown;
        std::uint64_t kilobytes = 0;
        const auto [end, error] = std::from_chars(line.data() + digits, line.data() + line.size(), kilobytes);
        // Beyond Unknown / 1024 the product would wrap round to a small, believable size.
        if (error != std::errc() || kilobytes > Unknown / 1024) return Unknown;
        return kilobytes * 1024;
    }
    return Unknown;
}
