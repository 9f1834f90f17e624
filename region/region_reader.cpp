#include "region_reader.h"

#include "number_token.h"

#include <array>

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

TRegionReader::TRegionReader(TByteSource& source) : source_(source), buffer_(BlockSize)
{
    next_ = end_ = buffer_.data();
}

bool TRegionReader::Refill()
{
    if (sourceDone_) return false;
    const TReadResult result = source_.Read(buffer_);
    if (result.Failure) Record(result.Failure);
    if (result.Failure || result.Count == 0) {
        sourceDone_ = true;
        return false;
    }
    next_ = buffer_.data();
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
    int byte = Peek();
    while (byte != EndOfData && byte <= LastSeparator) {
        Advance();
        byte = Peek();
    }
    if (byte == EndOfData) return 0;

    std::string_view token;
    std::array<char, MaxNumberTokenLength> spanning{};
    if (static_cast<std::size_t>(end_ - next_) > MaxNumberTokenLength) {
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

void TRegionReader::SkipLine()
{
    for (int byte = Peek(); byte != EndOfData; byte = Peek()) {
        Advance();
        if (byte == LineFeed) return;
    }
}

TIoFailure TRegionReader::TakeFailure()
{
    const TIoFailure failure = failure_;
    failure_ = {};
    return failure;
}
