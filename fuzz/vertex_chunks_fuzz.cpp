// Arbitrary bytes as a region's vertex lines, read by the serial reader and
// on many threads at several window sizes: the two must give the same
// points and the same failure, or the target traps.
#include "region/load_errors.h"
#include "region/region_loader.h"
#include "region/vertices_on_cores.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

struct TOutcome {
    std::vector<TMapPoint> Points;
    std::optional<int> Failure;
    friend bool operator==(const TOutcome&, const TOutcome&) = default;
};

TOutcome Serially(std::string_view lines, std::size_t count)
{
    const std::string bytes = "N\nC\n1 2\n" + std::to_string(count) + "\n0 0\n0 0\n0\n" + std::string(lines);
    TMemorySource source(bytes);
    TRegionReader reader(source);
    TRegion region;
    TPointBudget budget(~std::uint64_t{0}, [] { return ~std::uint64_t{0}; });
    TOutcome outcome;
    try {
        ReadRegion(reader, region, budget, "fuzz.krd");
    } catch (const EInOutError& error) {
        outcome.Failure = error.ErrorCode();
    }
    outcome.Points = region.Points;
    return outcome;
}

TOutcome OnCores(std::string_view lines, std::size_t count, TVertexCores& cores)
{
    TMemorySource source(lines);
    TRegionReader reader(source);
    TOutcome outcome;
    const TCoresOutcome read = cores.Read(reader, outcome.Points, count);
    if (read.LineFailure) outcome.Failure = read.LineFailure.Code;
    return outcome;
}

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
    const TOutcome serial = Serially(lines, count);
    for (const std::size_t w : {window, std::size_t{7}, std::size_t{4096}})
        if (OnCores(lines, count, Cores(threads, w)) != serial) __builtin_trap();
    return 0;
}
