#include "region/region_reader.h"

#include "region/number_token.h"

#include <array>
#include <bit>
#include <cstring>

namespace {
constexpr std::size_t BlockSize = std::size_t{64} * 1024;
constexpr int LineFeed = '\n';
constexpr int CarriageReturn = '\r';
constexpr int LastSeparator = ' ';
bool IsTokenByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte > LastSeparator; // a number ends at a space, a tab or any control byte, the end-of-data byte 26 too
}
} // namespace

TRegionReader::TRegionReader(TByteSource& source)
    : source_(source), buffer_(new char[BlockSize]) // NOLINT(modernize-make-unique): make_unique would clear it
{
    begin_ = next_ = end_ = buffer_.get();
}

TRegionReader::TRegionReader(std::span<const char> bytes) : source_(NoMoreBytes())
{
    begin_ = next_ = bytes.data();
    end_ = next_ + bytes.size();
}

TByteSource& TRegionReader::NoMoreBytes()
{
    static TMemorySource none({});
    return none;
}

bool TRegionReader::Refill()
{
    if (sourceDone_) return false;
    if (!buffer_) { // the in-memory reader's bytes are all there are
        sourceDone_ = true;
        return false;
    }
    const TReadResult result = source_.Read(std::span(buffer_.get(), BlockSize));
    if (result.Failure) Record(result.Failure);
    if (result.Failure || result.Count == 0) {
        sourceDone_ = true;
        return false;
    }
    begin_ = next_ = buffer_.get();
    end_ = next_ + result.Count;
    return true;
}

TShortText TRegionReader::ReadTextLine()
{
    TShortText text;
    while (!text.Full()) {
        const int byte = Peek();
        if (byte == EndOfData || byte == LineFeed) break;
        Advance();
        if (byte != CarriageReturn) text.Append(static_cast<char>(byte));
    }
    return text;
}

std::int32_t TRegionReader::ReadNumber()
{
    SkipSeparators();
    int byte = Peek();
    if (byte == EndOfData) return 0;

    std::string_view token;
    std::array<char, MaxNumberTokenLength> spanning{};
    if (static_cast<std::size_t>(end_ - next_) > MaxNumberTokenLength) {
        // A bool and an out value rather than an optional: the optional
        // came back through memory, and cost more than the digits.
        if (std::int32_t number = 0; ReadShortDecimalInPlace(number)) return number;
        // The whole token lies in the buffer: read it in place.
        const char* start = next_;
        while (next_ - start < static_cast<std::ptrdiff_t>(MaxNumberTokenLength) && IsTokenByte(*next_)) ++next_;
        token = {start, static_cast<std::size_t>(next_ - start)};
    } else {
        std::size_t length = 0;
        while (length < spanning.size() && byte > LastSeparator) {
            spanning[length++] = static_cast<char>(byte);
            Advance();
            byte = Peek();
        }
        token = {spanning.data(), length};
    }
    const auto value = ParseNumberToken(token);
    if (!value) {
        Record({IoCode::InvalidNumericInput});
        return 0;
    }
    return *value;
}

// Bytes <= 32 but the end-of-data byte, a block at a time.
void TRegionReader::SkipSeparators()
{
    do {
        while (next_ != end_ && static_cast<unsigned char>(*next_) <= LastSeparator &&
               static_cast<unsigned char>(*next_) != EndOfDataByte)
            ++next_;
    } while (next_ == end_ && Refill());
}

namespace {

// Eight bytes from `p`, the first in the lowest byte on this little-endian
// machine.
std::uint64_t LoadEightBytes(const char* p)
{
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, p, sizeof bytes);
    return bytes;
}

// The value of the leading decimal digits of eight bytes (as LoadEightBytes
// gives them), eight at a time, and how many digits lead.
std::uint32_t LeadingDigits(std::uint64_t bytes, int& count)
{
    constexpr std::uint64_t Ones = 0x0101010101010101;
    const std::uint64_t values = bytes ^ (Ones * '0'); // a digit's byte is now its value
    // A byte is no digit where its high half is set, or becomes set when 6 is added to its low half.
    const std::uint64_t noDigit = (values | ((values & (Ones * 0x0F)) + Ones * 6)) & (Ones * 0xF0);
    count = noDigit == 0 ? 8 : std::countr_zero(noDigit) / 8;
    if (count == 0) return 0;
    // Leading zeros in front, then the digits pairwise, by fours, by eights.
    std::uint64_t digits = values << (8 * (8 - count));
    digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FF;
    digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFF;
    return static_cast<std::uint32_t>((digits * 10000 + (digits >> 32)) & 0xFFFFFFFF);
}

} // namespace

// Most numbers are short decimals: read where they stand, eight digits at
// once, with no token made. Anything else (a sign of +, hexadecimal, nine
// digits or more, a bad byte) is left to the general path, from where it
// started. The buffer holds more than a token's longest from here.
bool TRegionReader::ReadShortDecimalInPlace(std::int32_t& number)
{
    if constexpr (std::endian::native != std::endian::little) return false;
    const char* p = next_;
    const bool negative = *p == '-';
    if (negative) ++p;
    int count = 0;
    const std::uint32_t value = LeadingDigits(LoadEightBytes(p), count);
    if (count == 0 || IsTokenByte(p[count])) return false;
    next_ = p + count;
    const auto magnitude = static_cast<std::int32_t>(value); // below 10^8
    number = negative ? -magnitude : magnitude;
    return true;
}

void TRegionReader::SkipLine()
{
    do {
        while (next_ != end_) {
            const auto byte = static_cast<unsigned char>(*next_);
            if (byte == EndOfDataByte) return;
            ++next_;
            if (byte == LineFeed) return;
        }
    } while (Refill());
}
