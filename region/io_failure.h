#pragma once

#include <string>

// Failure codes of the region loader, numbered as the region files' home
// platform numbers them. Errors of this system that have no such number
// keep their errno and are reported as "I/O error <errno>".
namespace IoCode {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int InvalidNumericInput = 106;
} // namespace IoCode

// A failure recorded on an open region file; Code 0 means none.
struct TIoFailure {
    int Code = 0;
    // The code is an errno of this system that has no code of its own, so
    // its message is "I/O error <code>" whatever the number.
    bool UnmappedErrno = false;

    explicit operator bool() const { return Code != 0; }
    friend bool operator==(const TIoFailure&, const TIoFailure&) = default;
};

TIoFailure FailureFromErrno(int error);

std::string InOutErrorMessage(TIoFailure failure);
