/*
 * Turns one token into a signed 32-bit number, or into nothing. ParseNumberToken tries a quick
 * path for short decimals first; where that refuses, it starts over with the sign, the hexadecimal
 * prefixes and the range checks. The magnitude is built unsigned and the sign applied last, so
 * that the lowest negative number fits too.
 */
#include "region/number_token.h"

namespace {

constexpr int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::size_t HexPrefixLength(std::string_view s)
{
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return 2;
    if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X')) return 1;
    return 0;
}

std::optional<std::uint32_t> ParseHexMagnitude(std::string_view digits)
{
    // A prefix or a sign with nothing behind it, such as "0x", is not a number.
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return std::nullopt;
        if (significant == 0 && digit == 0) continue;
        // Leading zeros are not counted: "$0000000001" is 1, while "$100000000" has nine digits
        // that count and is refused.
        if (++significant > 8) return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// Returns the magnitude when it is at most `limit`.
std::optional<std::uint32_t> ParseDecimalMagnitude(std::string_view digits, std::uint32_t limit)
{
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after each digit, so the 64-bit value cannot wrap however long the token is.
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// Most tokens are short decimals that cannot overflow: at most 9 digits.
std::optional<std::int32_t> ParseShortDecimal(std::string_view token)
{
    const bool negative = !token.empty() && token[0] == '-';
    const std::string_view digits = negative ? token.substr(1) : token;
    // Nothing returned here does not mean a bad token, only that the full parse has to decide, as
    // for "+5" or "2000000000".
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    std::int32_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

} // namespace

std::optional<std::int32_t> ParseNumberToken(std::string_view token)
{
    if (const auto value = ParseShortDecimal(token)) return value;
    bool negative = false;
    if (!token.empty() && (token[0] == '+' || token[0] == '-')) {
        negative = token[0] == '-';
        token.remove_prefix(1);
    }
    std::optional<std::uint32_t> magnitude;
    if (const std::size_t prefix = HexPrefixLength(token); prefix > 0)
        magnitude = ParseHexMagnitude(token.substr(prefix));
    else
        magnitude = ParseDecimalMagnitude(token, negative ? 2147483648U : 2147483647U);
    if (!magnitude) return std::nullopt;
    // Unsigned subtraction wraps: for "-2147483648" it gives the bits 0x80000000, which convert to
    // that number, and "-$FFFFFFFF" comes out as 1.
    const std::uint32_t bits = negative ? 0U - *magnitude : *magnitude;
    return static_cast<std::int32_t>(bits); // C++20: modular conversion
}
