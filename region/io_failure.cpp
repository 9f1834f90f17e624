/*
 * Maps errno values to the loader's codes, and failures to the messages the user reads.
 */
#include "region/io_failure.h"

#include <cerrno>

TIoFailure FailureFromErrno(int error)
{
    switch (error) {
    case ENOENT: return {IoCode::FileNotFound};
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return {IoCode::PathNotFound};
    case EMFILE:
    case ENFILE: return {IoCode::TooManyOpenFiles};
    case EACCES:
    case EPERM:
    case EISDIR: return {IoCode::AccessDenied};
    // The flag keeps an errno apart from the loader's codes: on Linux EIO is 5, which would
    // otherwise read as "File access denied".
    default: return {error, true};
    }
}

std::string InOutErrorMessage(TIoFailure failure)
{
    if (!failure.UnmappedErrno) {
        switch (failure.Code) {
        case IoCode::FileNotFound: return "File not found";
        case IoCode::PathNotFound: return "Invalid filename";
        case IoCode::TooManyOpenFiles: return "Too many open files";
        case IoCode::AccessDenied: return "File access denied";
        case IoCode::ReadBeyondEnd: return "Read beyond end of file";
        case IoCode::DiskFull: return "Disk full";
        case IoCode::InvalidNumericInput: return "Invalid numeric input";
        default: break;
        }
    }
    // Reached by an errno without a code of its own and by a code without a text, so an unmapped 5
    // gives "I/O error 5".
    return "I/O error " + std::to_string(failure.Code);
}
