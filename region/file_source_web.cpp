#include "region/byte_source.h"
#include "region/file_descriptor.h"

#include <emscripten/emscripten.h>

#include <cerrno>

// In the browser a region file is either the program's own (the sample map,
// in its file system) or one of the folder the user picked, which the page
// holds as the browser's files: those are read as the reader asks, the
// program waiting where nothing was read ahead, never twice as far as it
// asked.

namespace {

// clang-format off
// A handle of the picked folder's file, or: -1 no folder is picked, -2 the
// folder has no such file, -3 the folder has a folder of that name.
EM_JS(int, JsOpenPicked, (const char* name), { return MordoviaPickedFolder.open(Module, UTF8ToString(name)); });
// The bytes read ahead of the reader, or: -2 none are, -1 the browser could
// not read the file.
EM_JS(int, JsReadPickedAhead, (int handle, char* into, int length), {
  return MordoviaPickedFolder.readAhead(Module, handle, into, length);
});
// The bytes read, 0 at the end, -1 when the browser could not read the file.
EM_ASYNC_JS(int, JsReadPicked, (int handle, char* into, int length), {
  return await MordoviaPickedFolder.read(Module, handle, into, length);
});
EM_JS(void, JsClosePicked, (int handle), { MordoviaPickedFolder.close(Module, handle); });
// clang-format on

constexpr int NotPicked = -1, NotInTheFolder = -2, AFolder = -3;
constexpr int NothingAhead = -2;

// A picked file's handle is kept below the values a descriptor takes.
std::intptr_t PickedHandle(int picked)
{
    return -2 - std::intptr_t{picked};
}

bool IsPicked(std::intptr_t handle)
{
    return handle < -1;
}

int PickedOf(std::intptr_t handle)
{
    return static_cast<int>(-2 - handle);
}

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
    const int picked = JsOpenPicked(name.c_str());
    if (picked == NotPicked) return OpenDescriptor(name, handle_);
    if (picked == NotInTheFolder) return {IoCode::FileNotFound};
    if (picked == AFolder) return {IoCode::AccessDenied};
    handle_ = PickedHandle(picked);
    return {};
}

TIoFailure TFileSource::Close()
{
    if (handle_ == ClosedHandle) return {};
    const std::intptr_t handle = handle_;
    handle_ = ClosedHandle;
    if (IsPicked(handle)) {
        JsClosePicked(PickedOf(handle));
        return {};
    }
    return CloseDescriptor(Descriptor(handle));
}

TReadResult TFileSource::Read(std::span<char> into)
{
    if (IsPicked(handle_)) {
        const int length = static_cast<int>(into.size());
        int count = JsReadPickedAhead(PickedOf(handle_), into.data(), length);
        if (count == NothingAhead) count = JsReadPicked(PickedOf(handle_), into.data(), length);
        if (count < 0) return {0, FailureFromErrno(EIO)};
        return {static_cast<std::size_t>(count), {}};
    }
    return ReadDescriptor(Descriptor(handle_), into);
}
