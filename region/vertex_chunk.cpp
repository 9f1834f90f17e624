/*
 * Parses vertices from a slice of memory through a TRegionReader and records where the first ones
 * start, so that VertexAt can later match a true start offset to a point's index.
 */
#include "region/vertex_chunk.h"

#include "region/region_reader.h"

#include <algorithm>

std::size_t TVertexChunk::VertexAt(std::size_t offset) const
{
    // Entries past StartCount may be left over from an earlier read into the same chunk.
    const auto* found = std::find(Starts.begin(), Starts.begin() + StartCount, offset);
    return found == Starts.begin() + StartCount ? NoVertex : static_cast<std::size_t>(found - Starts.begin());
}

void ReadVertexChunk(std::span<const char> bytes, std::size_t from, std::size_t until, bool bytesEnd,
                     TVertexChunk& chunk)
{
    chunk.Points.clear();
    chunk.StartCount = 0;
    chunk.NeedsMore = false;
    chunk.FailedAt = TVertexChunk::NoVertex;
    chunk.Failure = {};
    TRegionReader reader(bytes.subspan(from));
    std::vector<TMapPoint>& points = chunk.Points;
    for (;;) {
        const std::size_t start = from + reader.Offset();
        if (start >= until || reader.AtEndOfData()) {
            chunk.Stop = start;
            chunk.NeedsMore = !bytesEnd && start >= bytes.size();
            return;
        }
        TMapPoint vertex;
        vertex.X = reader.ReadNumber();
        vertex.Y = reader.ReadNumber();
        reader.SkipLine();
        // Tested before the vertex or its failure is stored: a number cut off by the end of the
        // bytes, 12 of 123, would read as a wrong value.
        if (reader.Exhausted() && !bytesEnd) {
            chunk.Stop = start;
            chunk.NeedsMore = true; // its line goes on past the bytes
            return;
        }
        // After 64 vertices the points go on but their starts don't, so VertexAt gives NoVertex
        // for them.
        if (chunk.StartCount < TVertexChunk::KeptStarts) chunk.Starts[chunk.StartCount++] = start;
        points.push_back(vertex);
        if (const TIoFailure failure = reader.TakeFailure()) {
            chunk.FailedAt = points.size() - 1;
            chunk.Failure = failure;
            chunk.Stop = from + reader.Offset();
            return;
        }
    }
}
