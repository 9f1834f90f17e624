#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A text of at most 255 single-byte characters, kept with its length.
// The bytes are exactly those read from a region file: no trimming, no
// code-page conversion, embedded zero bytes included.
class TShortText {
public:
    static constexpr std::size_t MaxLength = 255;

    TShortText() = default;
    explicit TShortText(std::string_view bytes) { Assign(bytes); }

    std::size_t Length() const { return length_; }
    bool Empty() const { return length_ == 0; }
    bool Full() const { return length_ == MaxLength; }
    std::string_view View() const { return {bytes_.data(), length_}; }

    // Stores at most MaxLength bytes; the rest is dropped.
    void Assign(std::string_view bytes)
    {
        length_ =
            bytes.size() < MaxLength ? static_cast<std::uint8_t>(bytes.size()) : static_cast<std::uint8_t>(MaxLength);
        bytes.copy(bytes_.data(), length_);
    }

    // The caller checks Full() first.
    void Append(char byte) { bytes_[length_++] = byte; }

    friend bool operator==(const TShortText& a, const TShortText& b) { return a.View() == b.View(); }

private:
    std::uint8_t length_ = 0;
    std::array<char, MaxLength> bytes_{};
};
