#include "byte_source.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int Descriptor(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

} // namespace

TFileSource::~TFileSource()
{
    if (handle_ != ClosedHandle) ::close(Descriptor(handle_));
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
    handle_ = fd;
    return {};
}

TIoFailure TFileSource::Close()
{
    if (handle_ == ClosedHandle) return {};
    const int result = ::close(Descriptor(handle_));
    handle_ = ClosedHandle;
    return result == 0 ? TIoFailure{} : FailureFromErrno(errno);
}

TReadResult TFileSource::Read(std::span<char> into)
{
    for (;;) {
        const ssize_t count = ::read(Descriptor(handle_), into.data(), into.size());
        if (count >= 0) return {static_cast<std::size_t>(count), {}};
        if (errno != EINTR) return {0, FailureFromErrno(errno)};
    }
}
