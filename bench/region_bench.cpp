// The region reader against the floor of the same work: std::from_chars over
// the same tokens, and one plain read() per file over the same bytes.
#include "region/region_loader.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

namespace {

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
            p = std::from_chars(p, end, value).ptr;
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Tokens().size()));
}
BENCHMARK(BM_FromCharsFloor)->Unit(benchmark::kMillisecond);

class TLargeMap {
public:
    TLargeMap()
    {
        for (std::size_t k = 1; k <= RegionCount; ++k) {
            std::string text = "Name\r\nCaption\r\n500 500\r\n100000\r\n0 0\r\n0 0\r\n0\r\n";
            for (int i = 0; i < 100'000; ++i)
                text += std::to_string(1000 + i % 997) + " " + std::to_string(2000 - i % 991) + "\r\n";
            bytes_ += text.size();
            dir_.Write(RegionFileName(k), text);
        }
    }
    const std::filesystem::path& Path() const { return dir_.Path(); }
    std::int64_t Bytes() const { return static_cast<std::int64_t>(bytes_); }

private:
    TTempDir dir_;
    std::size_t bytes_ = 0;
};

const TLargeMap& LargeMap()
{
    static const TLargeMap map;
    return map;
}

void BM_LoadRegions100k(benchmark::State& state)
{
    const TCurrentDirectory inMap(LargeMap().Path());
    for (auto _ : state) {
        TRegionTable regions;
        LoadRegions(regions);
        benchmark::DoNotOptimize(regions.data());
    }
    state.SetBytesProcessed(state.iterations() * LargeMap().Bytes());
}
BENCHMARK(BM_LoadRegions100k)->Unit(benchmark::kMillisecond);

// std::from_chars over the very bytes LoadRegions reads, held in memory:
// every number of every file, a byte passed over wherever none stands.
void BM_FromCharsOverTheMapFloor(benchmark::State& state)
{
    std::string bytes;
    for (std::size_t k = 1; k <= RegionCount; ++k) {
        std::ifstream file(LargeMap().Path() / RegionFileName(k), std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(file), {});
    }
    for (auto _ : state) {
        const char* p = bytes.data();
        const char* end = p + bytes.size();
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
    state.SetBytesProcessed(state.iterations() * LargeMap().Bytes());
}
BENCHMARK(BM_FromCharsOverTheMapFloor)->Unit(benchmark::kMillisecond);

void BM_RawReadFloor(benchmark::State& state)
{
    const TCurrentDirectory inMap(LargeMap().Path());
    std::vector<char> buffer(4 << 20);
    for (auto _ : state) {
        for (std::size_t k = 1; k <= RegionCount; ++k) {
            const int fd = ::open(RegionFileName(k).c_str(), O_RDONLY);
            benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
            ::close(fd);
        }
    }
    state.SetBytesProcessed(state.iterations() * LargeMap().Bytes());
}
BENCHMARK(BM_RawReadFloor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
