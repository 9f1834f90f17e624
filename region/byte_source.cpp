#include "byte_source.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TReadResult TMemorySource::Read(std::span<char> into)
{
    const std::size_t count = rest_.copy(into.data(), into.size());
    rest_.remove_prefix(count);
    return {count, {}};
}

TFileSource::~TFileSource()
{
    if (fd_ >= 0) ::close(fd_);
}

TIoFailure TFileSource::Open(const std::string& name)
{
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return FailureFromErrno(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return FailureFromErrno(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return {IoCode::AccessDenied};
    }
    fd_ = fd;
    return {};
}

TIoFailure TFileSource::Close()
{
    if (fd_ < 0) return {};
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? TIoFailure{} : FailureFromErrno(errno);
}

TReadResult TFileSource::Read(std::span<char> into)
{
    for (;;) {
        const ssize_t count = ::read(fd_, into.data(), into.size());
        if (count >= 0) return {static_cast<std::size_t>(count), {}};
        if (errno != EINTR) return {0, FailureFromErrno(errno)};
    }
}
