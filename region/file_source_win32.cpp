#include "region/byte_source.h"

#include <windows.h>

#include <algorithm>
#include <limits>

namespace {

HANDLE Handle(std::intptr_t handle)
{
    // Kept as an integer, so that the header needs no windows.h.
    return reinterpret_cast<HANDLE>(handle); // NOLINT(performance-no-int-to-ptr)
}

// The system's error numbers are the loader's own.
TIoFailure LastFailure()
{
    return {static_cast<int>(GetLastError())};
}

} // namespace

TFileSource::~TFileSource()
{
    if (handle_ != ClosedHandle) CloseHandle(Handle(handle_));
}

TIoFailure TFileSource::Open(const std::string& name)
{
    // Others may read the file while it is open, but not write it.
    const HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastFailure();
    if (GetFileType(file) != FILE_TYPE_DISK) { // a pipe or a device could block the reads
        CloseHandle(file);
        return {IoCode::AccessDenied};
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    return {};
}

TIoFailure TFileSource::Close()
{
    if (handle_ == ClosedHandle) return {};
    const BOOL closed = CloseHandle(Handle(handle_));
    handle_ = ClosedHandle;
    return closed ? TIoFailure{} : LastFailure();
}

TReadResult TFileSource::Read(std::span<char> into)
{
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(into.size(), std::numeric_limits<DWORD>::max()));
    DWORD count = 0;
    if (!ReadFile(Handle(handle_), into.data(), wanted, &count, nullptr)) {
        if (GetLastError() == ERROR_HANDLE_EOF) return {};
        return {0, LastFailure()};
    }
    return {count, {}};
}
