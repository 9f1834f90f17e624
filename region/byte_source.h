#pragma once

#include "region/io_failure.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct TReadResult {
    std::size_t Count = 0; // 0 at the end of the data
    TIoFailure Failure;
};

// Where the region reader takes its bytes from, one block at a time.
class TByteSource {
public:
    virtual ~TByteSource() = default;
    virtual TReadResult Read(std::span<char> into) = 0;
};

// Bytes in memory, then the end of the data, or the failure of a read (the
// rest of a file whose read failed, for a reader to go on with where
// another stopped).
class TMemorySource final : public TByteSource {
public:
    explicit TMemorySource(std::string_view bytes, TIoFailure atEnd = {}) : rest_(bytes), atEnd_(atEnd) {}
    TReadResult Read(std::span<char> into) override;

private:
    std::string_view rest_;
    TIoFailure atEnd_;
};

// A region file opened for reading only, by the system's own calls. Anything
// but a regular file is refused as access denied, and opening never blocks
// (a FIFO would). Failures carry the system's codes: on Windows its own
// error numbers, which the loader's messages are numbered by; elsewhere
// errno, mapped to those numbers.
class TFileSource final : public TByteSource {
public:
    TFileSource() = default;
    TFileSource(const TFileSource&) = delete;
    TFileSource& operator=(const TFileSource&) = delete;
    ~TFileSource() override;

    TIoFailure Open(const std::string& name);
    TIoFailure Close();
    TReadResult Read(std::span<char> into) override;

private:
    // A descriptor or a handle; both systems use -1 for none.
    static constexpr std::intptr_t ClosedHandle = -1;
    std::intptr_t handle_ = ClosedHandle;
};
