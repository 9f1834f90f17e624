#pragma once

#include <string>
#include <string_view>

// Text crosses the toolkit boundary as UTF-8; every window system the
// backends stand on wants UTF-16 in the end.
struct TUtf8Decoding {
    std::u16string Text;
    // A byte sequence that no UTF-8 encoder writes: an overlong form, a
    // surrogate, a code point above U+10FFFF or a stray continuation byte.
    bool Malformed = false;
    // A sequence begun well but cut short by the end of the bytes; Text
    // leaves it out.
    bool EndsIncomplete = false;
};

TUtf8Decoding DecodeUtf8(std::string_view bytes);
// Malformed bytes come out as U+FFFD each.
std::u16string Utf8ToUtf16(std::string_view text);
// An unpaired surrogate comes out as U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
