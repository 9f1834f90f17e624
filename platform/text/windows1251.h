#pragma once

#include <optional>

// Windows-1251, the single-byte code page of the region files made for
// this map and of the characters typed on the keyboard. Bytes below 0x80
// are ASCII. The one byte the code page leaves undefined, 0x98, maps to
// U+FFFD.
char16_t Windows1251ToUnicode(unsigned char byte);
std::optional<unsigned char> UnicodeToWindows1251(char16_t c);
