#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// How many map points the loaded regions may hold: all of them together at
// most 2 GiB (what a 32-bit program could ever address), and no list grown
// past half of the memory the system has available at that moment. So a
// vertex count the machine can hold is honoured, and one it cannot ends the
// load as out of memory before the system runs short, never after.
class TPointBudget {
public:
    using TAvailableMemory = std::function<std::uint64_t()>;

    static constexpr std::uint64_t AllRegionsBytes = std::uint64_t{1} << 31;

    TPointBudget(std::uint64_t totalBytes, TAvailableMemory availableBytes);
    // 2 GiB, and the system's own report of available memory.
    static TPointBudget ForThisMachine();

    // The capacity a list of `capacity` points grows to so that it holds
    // `needed`: twice what it had (for appending one by one) or exactly
    // `needed` (for filling up at once), less where the budget says so; 0
    // when `needed` points do not fit.
    std::size_t Grow(std::size_t capacity, std::size_t needed, bool exact) const;
    // A finished region keeps its points from the budget.
    void Keep(std::size_t points) { held_ += points; }

private:
    std::uint64_t totalPoints_;
    TAvailableMemory availableBytes_;
    std::uint64_t held_ = 0;
};

// What the system reports as available to a new allocation, in bytes;
// the largest value when it does not say.
std::uint64_t AvailableMemoryBytes();
