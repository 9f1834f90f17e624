#pragma once

#include "region/chunk_workers.h"
#include "region/io_failure.h"
#include "region/region.h"
#include "region/region_reader.h"

#include <cstddef>
#include <memory>
#include <vector>

// How a read of vertex lines on many cores ended, short of the count.
struct TCoresOutcome {
    // A vertex line failed: it is the last point.
    TIoFailure LineFailure;
    // A read of the file failed: the bytes from the first vertex not read
    // up to the failure, for the serial reader to go on with.
    TIoFailure ReadFailure;
    std::vector<char> Unread;
};

// Reads vertex lines after `reader`'s, up to `total` points in all, on
// many threads, with exactly the points and the failure of the serial
// reader: windows of the file's bytes are split into chunks at line
// starts, each read on the guess that a vertex starts there, and each
// guess is checked against where the chunk before it really ended; a wrong
// one is read again. Where the data ends, the points still missing are
// (0, 0). The threads and the buffers are kept from one read to the next.
class TVertexCores {
public:
    TVertexCores(std::size_t threads, std::size_t windowBytes);
    TVertexCores(const TVertexCores&) = delete;
    TVertexCores& operator=(const TVertexCores&) = delete;
    ~TVertexCores();

    TCoresOutcome Read(TRegionReader& reader, std::vector<TMapPoint>& points, std::size_t total);

private:
    struct TBuffers;
    TChunkWorkers workers_;
    std::size_t windowBytes_;
    std::unique_ptr<TBuffers> buffers_;
};
