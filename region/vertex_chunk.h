#pragma once

#include "region/io_failure.h"
#include "region/region.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

// The vertex lines of a part of a file in memory, read as the serial reader
// reads them, from a guess of where a vertex starts: the first byte after a
// line feed, which a vertex starts at, but not every line start is one (a
// vertex's two numbers may stand on two lines). Where its first vertices
// start is kept, so the guess can be checked against where the part before
// really ended; from that vertex on, every vertex is the serial reader's.
// Each on cache lines of its own: the threads write theirs at every vertex.
struct alignas(64) TVertexChunk {
    static constexpr std::size_t KeptStarts = 64;

    std::vector<TMapPoint> Points;
    std::array<std::size_t, KeptStarts> Starts{}; // offsets in the bytes
    std::size_t StartCount = 0;
    // Where the first vertex not read starts (the chunk's end, or the end of
    // the bytes), or where the vertex that would not fit started.
    std::size_t Stop = 0;
    // A vertex reached past the bytes, which go on: it is read with the next ones.
    bool NeedsMore = false;
    // No vertex: none failed, or none of the kept starts at an offset.
    static constexpr std::size_t NoVertex = static_cast<std::size_t>(-1);

    // The vertex whose line failed, the last point (NoVertex for none), and why.
    std::size_t FailedAt = NoVertex;
    TIoFailure Failure;

    // The index of the vertex that starts at `offset`, if one of the kept does.
    std::size_t VertexAt(std::size_t offset) const;
};

// Reads the vertices that start in [from, until) of `bytes`, the serial
// reader's way, into `chunk`. `bytesEnd`: nothing follows the bytes (the
// file ended, or a byte 26 stood there), so the last vertex ends with them;
// otherwise one that needs a byte past them is left for the next read.
// Stops after a failing line.
void ReadVertexChunk(std::span<const char> bytes, std::size_t from, std::size_t until, bool bytesEnd,
                     TVertexChunk& chunk);
