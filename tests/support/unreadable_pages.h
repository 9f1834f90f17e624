#pragma once

#include <cstddef>

// Makes the memory pages that lie wholly within a block unreadable for as
// long as it lives: a read of them ends the test program, so a test can
// tell that some work reads none of the block. The browser has no such
// protection; there the block stays readable and Protected() says so.
class TUnreadablePages {
public:
    TUnreadablePages(const void* data, std::size_t size);
    TUnreadablePages(const TUnreadablePages&) = delete;
    TUnreadablePages& operator=(const TUnreadablePages&) = delete;
    ~TUnreadablePages();

    bool Protected() const { return size_ != 0; }

private:
    [[maybe_unused]] void* start_ = nullptr;
    std::size_t size_ = 0;
};
