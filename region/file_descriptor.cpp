/*
 * Wraps the POSIX calls that open, read and close a file, turning errno into a TIoFailure.
 */
#include "region/file_descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TIoFailure OpenDescriptor(const std::string& name, std::intptr_t& handle)
{
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return FailureFromErrno(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return FailureFromErrno(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return {IoCode::AccessDenied};
    }
    handle = fd;
    return {};
}

TIoFailure CloseDescriptor(int descriptor)
{
    return ::close(descriptor) == 0 ? TIoFailure{} : FailureFromErrno(errno);
}

TReadResult ReadDescriptor(int descriptor, std::span<char> into)
{
    for (;;) {
        const ssize_t count = ::read(descriptor, into.data(), into.size());
        if (count >= 0) return {static_cast<std::size_t>(count), {}};
        // A signal that interrupts the read before any data came is no failure: the read is tried
        // again.
        if (errno != EINTR) return {0, FailureFromErrno(errno)};
    }
}
