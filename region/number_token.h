#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The longest token a region file's number may have; longer runs are split.
inline constexpr std::size_t MaxNumberTokenLength = 32;

// Converts one whole token: an optional "+" or "-", then decimal digits
// (within the signed 32-bit range) or a hexadecimal number with the prefix
// "$", "x", "X", "0x" or "0X" and at most 8 digits after its leading zeros,
// taken as a 32-bit two's-complement value. Anything else yields nothing.
std::optional<std::int32_t> ParseNumberToken(std::string_view token);
