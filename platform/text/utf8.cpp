/*
 * Converts between UTF-8 and UTF-16 without failing: what cannot be converted becomes U+FFFD.
 * DecodeUtf8 looks up what each lead byte allows, measures how much of the sequence is
 * well-formed, then appends the code point or sets a flag. The flags let a caller tell UTF-8 from
 * another encoding; Utf8ToUtf16 drops them and marks a cut-off end in the text instead.
 */
#include "text/utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

constexpr char16_t ReplacementCharacter = 0xFFFD;

struct TSequenceStart {
    std::size_t Length;      // 0 for a byte no sequence starts with
    std::uint8_t SecondLow;  // the range the second byte must lie in, which
    std::uint8_t SecondHigh; // rules out overlong forms and surrogates
    // The code point's top bits, taken from the lead byte; each later byte adds six more below
    // them.
    std::uint32_t LeadBits;
};

TSequenceStart SequenceStart(std::uint8_t lead)
{
    if (lead < 0x80) return {1, 0, 0, lead};
    // 0xC0 and 0xC1 fall through to length 0, since they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF, lead & 0x1FU};
    if (lead == 0xE0) return {3, 0xA0, 0xBF, lead & 0x0FU};
    // A second byte above 0x9F would give U+D800 to U+DFFF, the surrogates.
    if (lead == 0xED) return {3, 0x80, 0x9F, lead & 0x0FU};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF, lead & 0x0FU};
    if (lead == 0xF0) return {4, 0x90, 0xBF, lead & 0x07U};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF, lead & 0x07U};
    // A second byte above 0x8F would pass U+10FFFF.
    if (lead == 0xF4) return {4, 0x80, 0x8F, lead & 0x07U};
    return {0, 0, 0, 0};
}

void AppendCodePoint(std::u16string& text, std::uint32_t codePoint)
{
    if (codePoint < 0x10000) {
        text += static_cast<char16_t>(codePoint);
        return;
    }
    // U+1F600 leaves 0xF600 here, which splits into 0xD83D and 0xDE00.
    codePoint -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (codePoint >> 10));
    text += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FFU));
}

// How many bytes of the sequence at `at` are well-formed: its length when
// complete, fewer when it breaks off or the bytes end.
std::size_t WellFormedLength(std::string_view bytes, std::size_t at, const TSequenceStart& start)
{
    std::size_t length = 1;
    for (; length < start.Length && at + length < bytes.size(); ++length) {
        const auto byte = static_cast<std::uint8_t>(bytes[at + length]);
        const std::uint8_t low = length == 1 ? start.SecondLow : 0x80;
        const std::uint8_t high = length == 1 ? start.SecondHigh : 0xBF;
        if (byte < low || byte > high) break;
    }
    return length;
}

} // namespace

TUtf8Decoding DecodeUtf8(std::string_view bytes)
{
    TUtf8Decoding result;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const TSequenceStart start = SequenceStart(static_cast<std::uint8_t>(bytes[at]));
        const std::size_t length = start.Length == 0 ? 0 : WellFormedLength(bytes, at, start);
        if (length == start.Length && length > 0) {
            std::uint32_t codePoint = start.LeadBits;
            // For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
            for (std::size_t i = 1; i < length; ++i)
                codePoint = (codePoint << 6) | (static_cast<std::uint8_t>(bytes[at + i]) & 0x3FU);
            AppendCodePoint(result.Text, codePoint);
            at += length;
        } else if (length > 0 && at + length == bytes.size()) {
            // The bytes have run out inside a sequence that was well-formed so far, so nothing
            // after it is skipped.
            result.EndsIncomplete = true;
            break;
        } else {
            result.Malformed = true;
            result.Text += ReplacementCharacter;
            // Steps over the well-formed part under a single mark and looks afresh at the byte
            // that broke it: E2 82 41 gives one U+FFFD, then "A". The minimum of 1 keeps the loop
            // moving past a byte that starts no sequence.
            at += std::max<std::size_t>(length, 1);
        }
    }
    return result;
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    TUtf8Decoding decoding = DecodeUtf8(text);
    if (decoding.EndsIncomplete) decoding.Text += ReplacementCharacter;
    return decoding.Text;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        // A high surrogate with a low one after it is joined, and ++i consumes the second unit;
        // either half alone falls to the next branch.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00U);
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = ReplacementCharacter;
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3FU));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3FU));
            bytes += static_cast<char>(0x80 | (c & 0x3FU));
        } else {
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3FU));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3FU));
            bytes += static_cast<char>(0x80 | (c & 0x3FU));
        }
    }
    return bytes;
}
