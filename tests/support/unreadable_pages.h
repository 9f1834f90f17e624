#pragma once

#include <cstddef>
#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#elif !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#include <unistd.h>
#endif

// Makes the memory pages that lie wholly within a block unreadable for as
// long as it lives: a read of them ends the test program, so a test can
// tell that some work reads none of the block. The browser has no such
// protection; there the block stays readable and Protected() says so.
class TUnreadablePages {
public:
    TUnreadablePages(const void* data, std::size_t size)
    {
#ifndef __EMSCRIPTEN__
        const std::uintptr_t page = PageSize(), begin = reinterpret_cast<std::uintptr_t>(data);
        const std::uintptr_t first = (begin + page - 1) / page * page, end = (begin + size) / page * page;
        if (first >= end) return;
        start_ = reinterpret_cast<void*>(first);
        size_ = end - first;
#ifdef _WIN32
        DWORD before = 0;
        if (!VirtualProtect(start_, size_, PAGE_NOACCESS, &before)) size_ = 0;
#else
        if (mprotect(start_, size_, PROT_NONE) != 0) size_ = 0;
#endif
#else
        (void)data;
        (void)size;
#endif
    }
    TUnreadablePages(const TUnreadablePages&) = delete;
    TUnreadablePages& operator=(const TUnreadablePages&) = delete;
    ~TUnreadablePages()
    {
        if (size_ == 0) return;
#ifdef _WIN32
        DWORD before = 0;
        VirtualProtect(start_, size_, PAGE_READWRITE, &before);
#elif !defined(__EMSCRIPTEN__)
        mprotect(start_, size_, PROT_READ | PROT_WRITE);
#endif
    }

    bool Protected() const
    {
        return size_ != 0;
    }

private:
#ifdef _WIN32
    static std::uintptr_t PageSize()
    {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        return info.dwPageSize;
    }
#elif !defined(__EMSCRIPTEN__)
    static std::uintptr_t PageSize()
    {
        return static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    }
#endif

    void* start_ = nullptr;
    std::size_t size_ = 0;
};
