// Arbitrary bytes as a region's vertex lines, read by the serial reader and
// on many threads at several window sizes: the two must give the same
// points and the same failure, or the target traps.
#include "tests/support/vertex_outcomes.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// The readers, made once: 2 to 5 threads, windows of 1 to 64 bytes, 7 and 4096.
TVertexCores& Cores(std::size_t threads, std::size_t window)
{
    static std::map<std::pair<std::size_t, std::size_t>, std::unique_ptr<TVertexCores>> made;
    auto& cores = made[{threads, window}];
    if (!cores) cores = std::make_unique<TVertexCores>(threads, window);
    return *cores;
}

} // namespace

// The first bytes choose the threads, the window and the count; the rest
// are the vertex lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) return 0;
    const std::size_t threads = 2 + data[0] % 4, window = 1 + data[1] % 64, count = 1 + data[2] % 64;
    const std::string_view lines(reinterpret_cast<const char*>(data) + 3, size - 3);
    const TVertexOutcome serial = ReadSerially(lines, count);
    for (const std::size_t w : {window, std::size_t{7}, std::size_t{4096}})
        if (ReadOnCores(lines, count, Cores(threads, w)) != serial) __builtin_trap();
    return 0;
}
