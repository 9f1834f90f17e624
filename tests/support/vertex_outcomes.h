#pragma once

// What a region's vertex lines read to, by the serial reader and on the
// cores: the points and the failure, to compare the two.
#include "region/load_errors.h"
#include "region/region_loader.h"
#include "region/vertices_on_cores.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TVertexOutcome {
    std::vector<TMapPoint> Points;
    std::optional<int> Failure;
    friend bool operator==(const TVertexOutcome&, const TVertexOutcome&) = default;
};

// A region file's lines before its vertex lines, stating `count` of them.
inline std::string RegionHeader(std::size_t count)
{
    return "N\r\nC\r\n1 2\r\n" + std::to_string(count) + "\r\n0 0\r\n0 0\r\n0\r\n";
}

// The serial reader's outcome, from the region's own file: the header and
// `lines`, or what `source` gives where one is given.
inline TVertexOutcome ReadSerially(std::string_view lines, std::size_t count, TByteSource* source = nullptr)
{
    const std::string bytes = RegionHeader(count) + std::string(lines);
    TMemorySource memory(bytes);
    TRegionReader reader(source ? *source : memory);
    TRegion region;
    TPointBudget plenty(~std::uint64_t{0}, [] { return ~std::uint64_t{0}; });
    TVertexOutcome outcome;
    try {
        ReadRegion(reader, region, plenty, "x.krd");
    } catch (const EInOutError& error) {
        outcome.Failure = error.ErrorCode();
    }
    outcome.Points = region.Points;
    return outcome;
}

// The vertex lines read on the cores; `readFailure`, where given, gets the
// failure of a read of them (lines in memory never give one).
inline TVertexOutcome ReadOnCores(std::string_view lines, std::size_t count, TVertexCores& cores,
                                  TIoFailure* readFailure = nullptr)
{
    TMemorySource source(lines);
    TRegionReader reader(source);
    TVertexOutcome outcome;
    outcome.Points.reserve(count);
    const TCoresOutcome read = cores.Read(reader, outcome.Points, count);
    if (readFailure) *readFailure = read.ReadFailure;
    if (read.LineFailure) outcome.Failure = read.LineFailure.Code;
    return outcome;
}
