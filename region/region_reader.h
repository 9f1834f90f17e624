#pragma once

#include "region/byte_source.h"
#include "region/io_failure.h"
#include "region/short_text.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

// The three reading steps of a region file over one sequential pass.
// A step never stops because of a failure: it records the failure code and
// goes on; the caller checks the code after each group of steps. The end of
// the data (end of file, a byte 26, or a failed read) is never a failure.
class TRegionReader {
public:
    explicit TRegionReader(TByteSource& source);
    // Reads `bytes` where they lie, with nothing after them: a part of a
    // file already in memory. Offset() says how far it has read.
    explicit TRegionReader(std::span<const char> bytes);

    // The bytes up to the next LF (left unread), CRs left out, at most 255.
    TShortText ReadTextLine();
    // Passes over bytes <= 32 across lines, then reads a token of at most
    // 32 bytes > 32. Records InvalidNumericInput for a bad token (and yields
    // 0). Yields 0 at the end of the data.
    std::int32_t ReadNumber();
    // Consumes up to and including the next LF.
    void SkipLine();

    // Whether the data has ended: from here on every number reads as 0.
    bool AtEndOfData() { return Peek() == EndOfData; }

    // Whether a read has found the data's end (its last byte, a byte 26 or
    // a failed read): past it every number reads as 0.
    bool Exhausted() const { return sourceDone_; }
    // How far into its bytes the in-memory reader has read.
    std::size_t Offset() const { return static_cast<std::size_t>(next_ - begin_); }

    // The bytes read from the source and not yet consumed, handed over: from
    // here on the reader is not used, and the source is read by ReadOn.
    std::span<const char> TakeBuffered() { return {std::exchange(next_, end_), end_}; }
    TReadResult ReadOn(std::span<char> into) { return sourceDone_ ? TReadResult{} : source_.Read(into); }

    void Record(TIoFailure failure) { failure_ = failure; }
    // The failure recorded last, reset to none.
    TIoFailure TakeFailure() { return std::exchange(failure_, {}); }

private:
    static constexpr int EndOfData = -1;
    static constexpr unsigned char EndOfDataByte = 26; // Ctrl-Z

    int Peek()
    {
        if (next_ == end_ && !Refill()) return EndOfData;
        const auto byte = static_cast<unsigned char>(*next_);
        return byte == EndOfDataByte ? EndOfData : byte;
    }
    void Advance() { ++next_; }
    bool Refill();
    static TByteSource& NoMoreBytes();
    void SkipSeparators();
    bool ReadShortDecimalInPlace(std::int32_t& number);

    TByteSource& source_;
    // Filled by each read before a byte of it is looked at: made without
    // clearing it first. None for the in-memory reader.
    std::unique_ptr<char[]> buffer_;
    const char* begin_ = nullptr;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    bool sourceDone_ = false;
    TIoFailure failure_;
};
