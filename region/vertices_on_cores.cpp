#include "region/vertices_on_cores.h"

#include "region/vertex_chunk.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

namespace {

constexpr char EndOfDataByte = 26;
// More chunks than threads, so that a thread held up is made up for by the others.
constexpr std::size_t ChunksPerThread = 1;

// The file's bytes from the first vertex not yet read: filled as far as
// the window goes, cut where a byte 26 ends the data.
class TByteWindow {
public:
    explicit TByteWindow(std::span<const char> first) { Append(first); }

    std::span<const char> Bytes() const { return {bytes_.get(), size_}; }
    bool Ended() const { return ended_; }

    // Fills up to `bytes` from the reader's source; the failure of a read, if one failed.
    TIoFailure Fill(TRegionReader& reader, std::size_t bytes)
    {
        Make(bytes);
        while (!ended_ && size_ < bytes) {
            const TReadResult result = reader.ReadOn(std::span(bytes_.get() + size_, bytes - size_));
            if (result.Failure) return result.Failure;
            if (result.Count == 0) ended_ = true;
            CutAtEndOfData(size_, result.Count);
        }
        return {};
    }

    // The bytes from `offset` on stay; those before it are read.
    void Drop(std::size_t offset)
    {
        std::memmove(bytes_.get(), bytes_.get() + offset, size_ - offset);
        size_ -= offset;
    }

private:
    void Append(std::span<const char> bytes)
    {
        Make(size_ + bytes.size());
        std::copy(bytes.begin(), bytes.end(), bytes_.get() + size_);
        CutAtEndOfData(size_, bytes.size());
    }

    void Make(std::size_t capacity)
    {
        if (capacity <= capacity_) return;
        std::unique_ptr<char[]> grown(new char[capacity]); // NOLINT(modernize-make-unique): make_unique would clear it
        std::copy(bytes_.get(), bytes_.get() + size_, grown.get());
        bytes_ = std::move(grown);
        capacity_ = capacity;
    }

    // `count` new bytes at `from`: a byte 26 among them ends the data there.
    void CutAtEndOfData(std::size_t from, std::size_t count)
    {
        const void* end = count == 0 ? nullptr : std::memchr(bytes_.get() + from, EndOfDataByte, count);
        if (end) {
            size_ = static_cast<std::size_t>(static_cast<const char*>(end) - bytes_.get());
            ended_ = true;
        } else {
            size_ = from + count;
        }
    }

    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0, capacity_ = 0;
    bool ended_ = false;
};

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

} // namespace

TCoresOutcome ReadVerticesOnCores(TRegionReader& reader, std::vector<TMapPoint>& points, std::size_t total,
                                  TChunkWorkers& workers, std::size_t windowBytes)
{
    TCoresOutcome outcome;
    TByteWindow window(reader.TakeBuffered());
    std::vector<TVertexChunk> chunks(workers.Threads() * ChunksPerThread);
    // Room made once for what a chunk usually holds (a vertex line takes
    // about 8 bytes or more): a list grown on many threads at once waits
    // on the system's map of the program's memory.
    for (TVertexChunk& chunk : chunks) chunk.Points.reserve(windowBytes / chunks.size() / 8 + 64);
    TVertexChunk again;
    std::size_t fill = windowBytes;
    while (points.size() < total) {
        if (const TIoFailure failure = window.Fill(reader, fill)) {
            outcome.ReadFailure = failure;
            outcome.Unread.assign(window.Bytes().begin(), window.Bytes().end());
            return outcome;
        }
        const std::span<const char> bytes = window.Bytes();
        const std::vector<std::size_t> starts = ChunkStarts(bytes, chunks.size());
        workers.Run(chunks.size(), [&](std::size_t c) {
            ReadVertexChunk(bytes, starts[c], starts[c + 1], window.Ended(), chunks[c]);
        });
        // The chunks in file order, each from where the one before really ended.
        std::size_t next = 0;
        bool needsMore = false;
        for (std::size_t c = 0; c < chunks.size() && !needsMore; ++c) {
            if (next >= starts[c + 1]) continue; // read whole by the chunks before
            const TVertexChunk* chunk = &chunks[c];
            // A chunk stops at its first failing line, so a failure before
            // the vertex that starts at `next` leaves that vertex unfound.
            std::size_t first = chunk->VertexAt(next);
            if (first == TVertexChunk::NoFailure) {
                ReadVertexChunk(bytes, next, starts[c + 1], window.Ended(), again); // a wrong guess
                chunk = &again;
                first = 0;
            }
            std::size_t take = std::min(chunk->Points.size() - first, total - points.size());
            const bool fails = chunk->FailedAt != TVertexChunk::NoFailure && chunk->FailedAt - first < take;
            if (fails) take = chunk->FailedAt - first + 1;
            points.insert(points.end(), chunk->Points.begin() + static_cast<std::ptrdiff_t>(first),
                          chunk->Points.begin() + static_cast<std::ptrdiff_t>(first + take));
            if (fails) {
                outcome.LineFailure = chunk->Failure;
                return outcome;
            }
            if (points.size() == total) return outcome;
            next = chunk->Stop;
            needsMore = chunk->NeedsMore;
        }
        if (window.Ended() && !needsMore) {
            points.resize(total); // the data ended: the vertex lines missing read as (0, 0)
            return outcome;
        }
        // A vertex longer than the window is read in one twice as large.
        fill = next == 0 ? 2 * std::max(fill, bytes.size()) : windowBytes;
        window.Drop(next);
    }
    return outcome;
}
