#pragma once

#include "region/io_failure.h"

#include <stdexcept>
#include <string>

// An error that ended the loading of the region files. The message is what
// the user reads in the error report; the file name is kept beside it for
// the diagnostic line and is not part of the message.
class ELoadError : public std::runtime_error {
public:
    ELoadError(const std::string& message, std::string fileName)
        : std::runtime_error(message), fileName_(std::move(fileName))
    {
    }
    const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_;
};

class EInOutError : public ELoadError {
public:
    EInOutError(TIoFailure failure, std::string fileName)
        : ELoadError(InOutErrorMessage(failure), std::move(fileName)), failure_(failure)
    {
    }
    int ErrorCode() const { return failure_.Code; }
    TIoFailure Failure() const { return failure_; }

private:
    TIoFailure failure_;
};

class EOutOfMemory : public ELoadError {
public:
    explicit EOutOfMemory(std::string fileName) : ELoadError("Out of memory", std::move(fileName)) {}
};
