#include "region/vertices_on_cores.h"

#include "region/byte_window.h"
#include "region/vertex_chunk.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <span>

namespace {

// Chunk starts at line starts, about evenly apart; the first at 0.
std::vector<std::size_t> ChunkStarts(std::span<const char> bytes, std::size_t chunks)
{
    std::vector<std::size_t> starts{0};
    for (std::size_t c = 1; c < chunks; ++c) {
        const std::size_t nominal = std::max(bytes.size() / chunks * c, starts.back());
        const void* lineFeed =
            nominal >= bytes.size() ? nullptr : std::memchr(bytes.data() + nominal, '\n', bytes.size() - nominal);
        starts.push_back(lineFeed ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - bytes.data()) + 1
                                  : bytes.size());
    }
    starts.push_back(bytes.size());
    return starts;
}

// A run of a chunk's points to keep.
struct TPiece {
    const TVertexChunk* Chunk;
    std::size_t First, Count;
};

// One window's chunks, read on the guesses, and each read again where its
// guess was wrong (kept until the points are).
struct TChunkSet {
    std::vector<TVertexChunk> Chunks, Again;
    std::vector<std::size_t> Starts;
};

// What a window's chunks give, checked in file order, each from where the
// one before really ended: the runs of points to keep, up to `wanted`.
struct TChecked {
    std::vector<TPiece> Pieces;
    std::size_t Points = 0;
    std::size_t Next = 0;   // where the first vertex not kept starts
    bool NeedsMore = false; // the last vertex went on past the window
    TIoFailure Failure;     // the last point kept is a failing line's
};

TChecked CheckChunks(TChunkSet& set, std::span<const char> bytes, bool bytesEnd, std::size_t wanted)
{
    TChecked checked;
    for (std::size_t c = 0; c < set.Chunks.size() && !checked.NeedsMore && checked.Points < wanted; ++c) {
        if (checked.Next >= set.Starts[c + 1]) continue; // read whole by the chunks before
        const TVertexChunk* chunk = &set.Chunks[c];
        // A chunk stops at its first failing line, so a failure before
        // the vertex that starts at `Next` leaves that vertex unfound.
        std::size_t first = chunk->VertexAt(checked.Next);
        if (first == TVertexChunk::NoVertex) {
            ReadVertexChunk(bytes, checked.Next, set.Starts[c + 1], bytesEnd, set.Again[c]); // a wrong guess
            chunk = &set.Again[c];
            first = 0;
        }
        std::size_t count = std::min(chunk->Points.size() - first, wanted - checked.Points);
        const bool fails = chunk->FailedAt != TVertexChunk::NoVertex && chunk->FailedAt - first < count;
        if (fails) count = chunk->FailedAt - first + 1;
        checked.Pieces.push_back({chunk, first, count});
        checked.Points += count;
        if (fails) {
            checked.Failure = chunk->Failure;
            return checked;
        }
        checked.Next = chunk->Stop;
        checked.NeedsMore = chunk->NeedsMore;
    }
    return checked;
}

void Keep(const TChecked& checked, std::vector<TMapPoint>& points)
{
    for (const TPiece& piece : checked.Pieces) {
        const auto begin = piece.Chunk->Points.begin() + static_cast<std::ptrdiff_t>(piece.First);
        points.insert(points.end(), begin, begin + static_cast<std::ptrdiff_t>(piece.Count));
    }
}

// Room made once for what a chunk usually holds (a vertex line takes about
// 8 bytes or more): a list grown on many threads at once waits on the
// system's map of the program's memory.
TChunkSet MakeChunkSet(std::size_t chunks, std::size_t windowBytes)
{
    TChunkSet set;
    set.Chunks.resize(chunks);
    set.Again.resize(chunks);
    for (TVertexChunk& chunk : set.Chunks) chunk.Points.reserve(windowBytes / chunks / 8 + 64);
    return set;
}

// The chunks of the window read on the workers; the first job is
// `readAhead` (reading the next bytes, which one thread does while the
// others read chunks), and the caller does `beside` first.
void ReadChunks(TChunkWorkers& workers, TChunkSet& set, const TByteWindow& window,
                const std::function<void()>& readAhead, const std::function<void()>& beside = {})
{
    const std::span<const char> bytes = window.Bytes();
    const bool bytesEnd = window.Ended();
    set.Starts = ChunkStarts(bytes, set.Chunks.size());
    workers.Run(
        set.Chunks.size() + 1,
        [&](std::size_t job) {
            if (job == 0) return readAhead();
            const std::size_t c = job - 1;
            ReadVertexChunk(bytes, set.Starts[c], set.Starts[c + 1], bytesEnd, set.Chunks[c]);
        },
        beside);
}

} // namespace

struct TVertexCores::TBuffers {
    TChunkSet Read, Reading;
    TByteWindow Window;
};

TVertexCores::TVertexCores(std::size_t threads, std::size_t windowBytes)
    : workers_(threads), windowBytes_(windowBytes), buffers_(std::make_unique<TBuffers>())
{
    const std::size_t chunks = workers_.Threads();
    buffers_->Read = MakeChunkSet(chunks, windowBytes);
    buffers_->Reading = MakeChunkSet(chunks, windowBytes);
}

TVertexCores::~TVertexCores() = default;

// While one window's chunks are read, the points of the one before are
// kept and the next bytes read: two sets of chunks and two buffers of
// bytes take turns.
TCoresOutcome TVertexCores::Read(TRegionReader& reader, std::vector<TMapPoint>& points, std::size_t total)
{
    TCoresOutcome outcome;
    TByteWindow& window = buffers_->Window;
    // A read of the file failed: the bytes before it are the serial reader's.
    const auto readFailed = [&](TIoFailure failure) {
        outcome.ReadFailure = failure;
        outcome.Unread.assign(window.Bytes().begin(), window.Bytes().end());
        return outcome;
    };
    // The next bytes are read while the other workers read the chunks.
    const std::function<void()> readAhead = [&] {
        if (!window.Ended()) window.ReadAhead(reader, windowBytes_);
    };
    TChunkSet* read = &buffers_->Read;
    TChunkSet* reading = &buffers_->Reading;
    // The first window: what the reader had read, and a window's more.
    window.Start(reader.TakeBuffered());
    if (!window.Ended()) {
        readAhead();
        if (const TIoFailure failure = window.MoveOn(0)) return readFailed(failure);
    }
    ReadChunks(workers_, *read, window, readAhead);
    for (;;) {
        const TChecked checked = CheckChunks(*read, window.Bytes(), window.Ended(), total - points.size());
        const bool last =
            checked.Failure || points.size() + checked.Points == total || (window.Ended() && !checked.NeedsMore);
        if (last) {
            Keep(checked, points);
            outcome.LineFailure = checked.Failure;
            if (!checked.Failure) points.resize(total); // where the data ended, the lines missing read as (0, 0)
            return outcome;
        }
        // A vertex longer than the window keeps it whole, and it grows by what is read ahead.
        if (const TIoFailure failure = window.MoveOn(checked.Next)) {
            Keep(checked, points);
            return readFailed(failure);
        }
        ReadChunks(workers_, *reading, window, readAhead, [&] { Keep(checked, points); });
        std::swap(read, reading);
    }
}
