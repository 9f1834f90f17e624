#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// How many map points the loaded regions may hold: all of them together at
// most the map's budget, and no list grown past what one list may take at
// that moment (the system's available memory, less what drawing needs). So
// a vertex count the machine can hold is honoured, and one it cannot ends
// the load as out of memory before the system runs short, never after.
class TPointBudget {
public:
    using TListBytes = std::function<std::uint64_t()>;

    TPointBudget(std::uint64_t mapBytes, TListBytes listBytes);
    // This system's rule (MapBytesForThisSystem, ListBytesForThisSystem).
    static TPointBudget ForThisMachine();

    // The capacity a list of `capacity` points grows to so that it holds
    // `needed`: twice what it had (for appending one by one) or exactly
    // `needed` (for filling up at once), less where the budget says so; 0
    // when `needed` points do not fit.
    std::size_t Grow(std::size_t capacity, std::size_t needed, bool exact) const;
    // A finished region keeps its points from the budget.
    void Keep(std::size_t points) { held_ += points; }

private:
    std::uint64_t mapPoints_;
    TListBytes listBytes_;
    std::uint64_t held_ = 0;
};

// What the system reports as available to a new allocation, in bytes;
// the largest value when it does not say.
std::uint64_t AvailableMemoryBytes();
// The whole map's points, in bytes, on this system.
std::uint64_t MapBytesForThisSystem();
// What one list of points may take now, in bytes, on this system.
std::uint64_t ListBytesForThisSystem();
