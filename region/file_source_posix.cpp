/*
 * Implements TFileSource on a POSIX descriptor, which the destructor closes if Close was not
 * called.
 */
#include "region/byte_source.h"
#include "region/file_descriptor.h"

namespace {

int Descriptor(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

} // namespace

TFileSource::~TFileSource()
{
    Close();
}

TIoFailure TFileSource::Open(const std::string& name)
{
    return OpenDescriptor(name, handle_);
}

TIoFailure TFileSource::Close()
{
    if (handle_ == ClosedHandle) return {};
    const int descriptor = Descriptor(handle_);
    // Cleared before the close, so that the destructor does not close the same number again, even
    // when this close fails.
    handle_ = ClosedHandle;
    return CloseDescriptor(descriptor);
}

TReadResult TFileSource::Read(std::span<char> into)
{
    return ReadDescriptor(Descriptor(handle_), into);
}
