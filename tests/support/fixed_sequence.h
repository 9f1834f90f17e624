#pragma once

#include <cstdint>
#include <vector>

// A sequence of numbers that is the same on every system and every build.
class TFixedSequence {
public:
    explicit TFixedSequence(std::uint64_t seed) : state_(seed) {}

    std::int32_t Next(std::int32_t low, std::int32_t high)
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<std::int32_t>(low + static_cast<std::int64_t>((state_ >> 33) % span));
    }

private:
    std::uint64_t state_;
};

// FNV-1a over the pixels' bytes, low byte first.
inline std::uint64_t PixelsHash(const std::vector<std::uint32_t>& pixels)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::uint32_t pixel : pixels)
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (pixel >> shift) & 0xFF;
            hash *= 1099511628211ULL;
        }
    return hash;
}
