/*
 * Tries a caption as UTF-8 and, if that fails, reads all its bytes again as Windows-1251, so one
 * text never mixes the two.
 */
#include "text/caption_text.h"

#include "text/utf8.h"
#include "text/windows1251.h"

namespace {

constexpr char16_t ByteOrderMark = 0xFEFF;
constexpr char16_t ReplacementCharacter = 0xFFFD;

void MarkControlCharacters(std::u16string& text)
{
    for (char16_t& c : text)
        if (c < 0x20 || c == 0x7F) c = ReplacementCharacter;
}

} // namespace

std::u16string CaptionToText(std::string_view bytes)
{
    TUtf8Decoding utf8 = DecodeUtf8(bytes);
    std::u16string text;
    // A cut-off last sequence is excused only from 255 bytes up; in a shorter text it means
    // Windows-1251.
    if (utf8.Malformed || (utf8.EndsIncomplete && bytes.size() < CaptionLengthLimit)) {
        text.reserve(bytes.size());
        for (char byte : bytes) text += Windows1251ToUnicode(static_cast<unsigned char>(byte));
    } else {
        text = std::move(utf8.Text);
        if (!text.empty() && text.front() == ByteOrderMark) text.erase(0, 1);
    }
    MarkControlCharacters(text);
    return text;
}
