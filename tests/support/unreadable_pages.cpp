/*
 * Rounds a block inward to whole pages and bars reads and writes there until the destructor
 * restores both, so the block must outlive the object.
 */
#include "tests/support/unreadable_pages.h"

#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#elif !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#ifdef __EMSCRIPTEN__

TUnreadablePages::TUnreadablePages(const void* /*data*/, std::size_t /*size*/) {}

TUnreadablePages::~TUnreadablePages() = default;

#else

namespace {

std::uintptr_t PageSize()
{
#ifdef _WIN32
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
#else
    return static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
#endif
}

bool MakeReadable(void* start, std::size_t size, bool readable)
{
#ifdef _WIN32
    // VirtualProtect fails without somewhere to put the old protection.
    DWORD before = 0;
    return VirtualProtect(start, size, readable ? PAGE_READWRITE : PAGE_NOACCESS, &before) != 0;
#else
    return mprotect(start, size, readable ? PROT_READ | PROT_WRITE : PROT_NONE) == 0;
#endif
}

} // namespace

TUnreadablePages::TUnreadablePages(const void* data, std::size_t size)
{
    const std::uintptr_t page = PageSize(), begin = reinterpret_cast<std::uintptr_t>(data);
    // The edge pages may hold other data, so they are left out: with 4096-byte pages, 12288 bytes
    // at 4352 give 8192 to 16384.
    const std::uintptr_t first = (begin + page - 1) / page * page, end = (begin + size) / page * page;
    if (first >= end) return;
    start_ = reinterpret_cast<void*>(first);
    // The size stays 0 on failure, so the destructor then changes nothing.
    if (MakeReadable(start_, end - first, false)) size_ = end - first;
}

TUnreadablePages::~TUnreadablePages()
{
    if (size_ != 0) MakeReadable(start_, size_, true);
}

#endif
