#pragma once

#include "region/io_failure.h"
#include "region/region_reader.h"

#include <cstddef>
#include <memory>
#include <span>

// The file's bytes from the first vertex not yet read, cut where a byte 26
// ends the data; and the next bytes of the file, read ahead beside the
// work on these, which become the window's once it moves on.
class TByteWindow {
public:
    // A new file's bytes, from those its reader had read ahead.
    void Start(std::span<const char> first);

    std::span<const char> Bytes() const { return {current_.Bytes.get() + begin_, size_}; }
    bool Ended() const { return ended_; }

    // Reads the next `bytes` of the file into the other buffer.
    void ReadAhead(TRegionReader& reader, std::size_t bytes);
    // The bytes from `offset` on, then those read ahead, are the window now;
    // the failure of the read ahead, if it failed.
    TIoFailure MoveOn(std::size_t offset);

private:
    struct TBuffer {
        std::unique_ptr<char[]> Bytes;
        std::size_t Capacity = 0;
        void Make(std::size_t capacity, std::size_t keep);
    };
    // The window's start in its buffer: room for what a window leaves for
    // the next one (most often part of a line) before the bytes read ahead.
    static constexpr std::size_t Room = std::size_t{64} << 10;

    // `count` new bytes at `from` of `buffer`: where a byte 26 stands among
    // them, the data ends; returns how many of them are data.
    static std::size_t DataOf(const TBuffer& buffer, std::size_t from, std::size_t count, bool& ended);

    TBuffer current_, ahead_;
    std::size_t begin_ = 0, size_ = 0, aheadSize_ = 0;
    bool ended_ = false, aheadEnded_ = false;
    TIoFailure aheadFailure_;
};
