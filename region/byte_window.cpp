/*
 * Keeps two buffers: one holds the bytes being worked on, the other takes the next bytes of the
 * file. ReadAhead changes only the second buffer and the fields that go with it, so it can run
 * beside work on the first; MoveOn joins the two and must wait for both. A failure or an end of
 * data met while reading ahead shows only once MoveOn is called.
 */
#include "region/byte_window.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
constexpr char EndOfDataByte = 26;
} // namespace

void TByteWindow::TBuffer::Make(std::size_t capacity, std::size_t keep)
{
    // A buffer that is large enough stays as it is; a new one takes over only the first `keep`
    // bytes.
    if (capacity <= Capacity) return;
    std::unique_ptr<char[]> grown(new char[capacity]); // NOLINT(modernize-make-unique): make_unique would clear it
    std::copy(Bytes.get(), Bytes.get() + keep, grown.get());
    Bytes = std::move(grown);
    Capacity = capacity;
}

std::size_t TByteWindow::DataOf(const TBuffer& buffer, std::size_t from, std::size_t count, bool& ended)
{
    // An empty range is not searched, as the buffer may have no memory yet and memchr must not be
    // given null.
    const void* end = count == 0 ? nullptr : std::memchr(buffer.Bytes.get() + from, EndOfDataByte, count);
    if (!end) return count;
    ended = true;
    return static_cast<std::size_t>(static_cast<const char*>(end) - (buffer.Bytes.get() + from));
}

void TByteWindow::Start(std::span<const char> first)
{
    begin_ = 0;
    ended_ = aheadEnded_ = false;
    aheadSize_ = 0;
    aheadFailure_ = {};
    current_.Make(first.size(), 0);
    std::copy(first.begin(), first.end(), current_.Bytes.get());
    size_ = DataOf(current_, 0, first.size(), ended_);
}

void TByteWindow::ReadAhead(TRegionReader& reader, std::size_t bytes)
{
    ahead_.Make(Room + bytes, 0);
    aheadSize_ = 0;
    while (!aheadEnded_ && aheadSize_ < bytes) {
        const TReadResult result = reader.ReadOn(std::span(ahead_.Bytes.get() + Room + aheadSize_, bytes - aheadSize_));
        if (result.Failure) {
            aheadFailure_ = result.Failure;
            return;
        }
        // The end of the file and a byte 26 set the same flag, and it stays set until Start, so
        // nothing is read after either.
        if (result.Count == 0) aheadEnded_ = true;
        aheadSize_ += DataOf(ahead_, Room + aheadSize_, result.Count, aheadEnded_);
    }
}

TIoFailure TByteWindow::MoveOn(std::size_t offset)
{
    const std::size_t left = size_ - offset;
    const char* from = current_.Bytes.get() + begin_ + offset;
    if (left <= Room) {
        // What is left goes in front of the bytes read ahead, in their buffer.
        std::copy(from, from + left, ahead_.Bytes.get() + Room - left);
        // With 100 bytes left, they now stand at 65436 to 65535, right before the bytes read ahead
        // at 65536, so the window is one block and the larger part was not copied.
        std::swap(current_, ahead_);
        begin_ = Room - left;
        size_ = left + aheadSize_;
    } else {
        // A window left whole by a line longer than it: the two, one after the other.
        TBuffer joined;
        joined.Make(left + aheadSize_, 0);
        std::copy(from, from + left, joined.Bytes.get());
        std::copy(ahead_.Bytes.get() + Room, ahead_.Bytes.get() + Room + aheadSize_, joined.Bytes.get() + left);
        current_ = std::move(joined);
        begin_ = 0;
        size_ = left + aheadSize_;
    }
    ended_ = aheadEnded_;
    aheadSize_ = 0;
    // The failure is handed over once and cleared; the bytes read before it are already in the
    // window.
    return std::exchange(aheadFailure_, {});
}
