#include "region_reader.h"

#include "number_token.h"

#include <array>

namespace {
constexpr std::size_t BlockSize = 64 * 1024;
constexpr int LineFeed = '\n';
constexpr int CarriageReturn = '\r';
constexpr int LastSeparator = ' ';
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

    std::array<char, MaxNumberTokenLength> token{};
    std::size_t length = 0;
    while (length < token.size() && byte > LastSeparator) {
        token[length++] = static_cast<char>(byte);
        Advance();
        byte = Peek();
    }
    const auto value = ParseNumberToken({token.data(), length});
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
