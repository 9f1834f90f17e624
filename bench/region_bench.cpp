// The region reader against the floor of the same work: std::from_chars over
// the same tokens; and LoadRegions on maps of 23 x 100 000, 23 x 4 000 000
// and one file of 100 000 000 vertices, on one core and on all, against
// the same files read with read() and parsed by std::from_chars on one core.
#include "region/region_loader.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <sched.h>
#include <unistd.h>

namespace {

// The fixed seed gives every run the same text. Numbers stand two to a line: an even i ends in a
// space, an odd i in a line end.
std::string DecimalTokens(std::size_t count)
{
    std::mt19937 random(42);
    std::uniform_int_distribution<std::int32_t> value(-2000000, 2000000);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += std::to_string(value(random)) + (i % 2 ? "\r\n" : " ");
    return text;
}

const std::string& Tokens()
{
    static const std::string tokens = DecimalTokens(1'000'000);
    return tokens;
}

void BM_ReadNumber(benchmark::State& state)
{
    for (auto _ : state) {
        TMemorySource source(Tokens());
        TRegionReader reader(source);
        // A million values of up to 2 000 000 can reach 2 000 000 000 000, too much for 32 bits.
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < 1'000'000; ++i) sum += reader.ReadNumber();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Tokens().size()));
}
BENCHMARK(BM_ReadNumber)->Unit(benchmark::kMillisecond);

void BM_FromCharsFloor(benchmark::State& state)
{
    for (auto _ : state) {
        const char* p = Tokens().data();
        const char* end = p + Tokens().size();
        std::int64_t sum = 0;
        while (p < end) {
            while (p < end && static_cast<unsigned char>(*p) <= ' ') ++p;
            std::int32_t value = 0;
            // The error code can go unread because every token fits 32 bits. After the last line
            // end nothing is left to parse: from_chars returns p unchanged, value stays 0 and the
            // loop ends.
            p = std::from_chars(p, end, value).ptr;
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Tokens().size()));
}
BENCHMARK(BM_FromCharsFloor)->Unit(benchmark::kMillisecond);

// A map of 23 files whose vertex lines are `vertices` each (or in the
// first file alone, the others empty), written once for the run.
class TBenchMap {
public:
    TBenchMap(std::size_t vertices, bool allInOne)
    {
        for (std::size_t k = 1; k <= RegionCount; ++k) {
            const std::size_t count = allInOne && k > 1 ? 0 : vertices;
            std::string text = "Name\r\nCaption\r\n500 500\r\n" + std::to_string(count) + "\r\n0 0\r\n0 0\r\n0\r\n";
            std::ofstream file(dir_.Path() / RegionFileName(k), std::ios::binary);
            for (std::size_t i = 0; i < count; ++i) {
                text +=
                    std::to_string(1000 + i % 997) + " " + std::to_string(2000 - static_cast<int>(i % 991)) + "\r\n";
                if (text.size() > (1 << 20)) {
                    file << text;
                    bytes_ += text.size();
                    text.clear();
                }
            }
            file << text;
            bytes_ += text.size();
        }
    }
    const std::filesystem::path& Path() const { return dir_.Path(); }
    std::int64_t Bytes() const { return static_cast<std::int64_t>(bytes_); }

private:
    TTempDir dir_;
    std::size_t bytes_ = 0;
};

// The maps by number: 23 x 100 000, 23 x 4 000 000, one file of 100 000 000.
const TBenchMap& Map(std::int64_t which)
{
    static std::map<std::int64_t, std::unique_ptr<TBenchMap>> maps;
    auto& map = maps[which];
    if (!map) {
        constexpr std::size_t Vertices[] = {100'000, 4'000'000, 100'000'000};
        map = std::make_unique<TBenchMap>(Vertices[which], which == 2);
    }
    return *map;
}

// The benchmark's thread on one core, for as long as it lives, where
// `one`; on all the machine's otherwise.
class TCores {
public:
    explicit TCores(bool one)
    {
        sched_getaffinity(0, sizeof all_, &all_);
        if (!one) return;
        cpu_set_t first;
        CPU_ZERO(&first);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &all_)) {
                CPU_SET(cpu, &first);
                break;
            }
        sched_setaffinity(0, sizeof first, &first);
    }
    TCores(const TCores&) = delete;
    TCores& operator=(const TCores&) = delete;
    ~TCores() { sched_setaffinity(0, sizeof all_, &all_); }

private:
    cpu_set_t all_{};
};

// LoadRegions on map range(0), on one core (range(1) 1) or all (0).
void BM_LoadRegions(benchmark::State& state)
{
    const TBenchMap& map = Map(state.range(0));
    const TCores cores(state.range(1) == 1);
    const TCurrentDirectory inMap(map.Path());
    for (auto _ : state) {
        TRegionTable regions;
        LoadRegions(regions);
        benchmark::DoNotOptimize(regions.data());
    }
    state.SetBytesProcessed(state.iterations() * map.Bytes());
}
BENCHMARK(BM_LoadRegions)->ArgsProduct({{0, 1, 2}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the same work on one core: the very files read with read()
// into one buffer, and every number of them parsed by std::from_chars, a
// byte passed over wherever none stands.
void BM_ReadAndFromCharsFloor(benchmark::State& state)
{
    const TBenchMap& map = Map(state.range(0));
    const TCores cores(true);
    const TCurrentDirectory inMap(map.Path());
    std::vector<char> bytes(static_cast<std::size_t>(map.Bytes()));
    for (auto _ : state) {
        std::size_t size = 0;
        for (std::size_t k = 1; k <= RegionCount; ++k) {
            const int fd = ::open(RegionFileName(k).c_str(), O_RDONLY);
            for (ssize_t got = 1; got > 0; size += static_cast<std::size_t>(std::max<ssize_t>(got, 0)))
                got = ::read(fd, bytes.data() + size, bytes.size() - size);
            ::close(fd);
        }
        const char* p = bytes.data();
        const char* end = p + size;
        std::int64_t sum = 0;
        while (p < end) {
            while (p < end && static_cast<unsigned char>(*p) <= ' ') ++p;
            std::int32_t value = 0;
            const auto result = std::from_chars(p, end, value);
            p = result.ec == std::errc() ? result.ptr : p + 1;
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * map.Bytes());
}
BENCHMARK(BM_ReadAndFromCharsFloor)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
