#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Region files made for this map are in Windows-1251; newer ones may be in
// UTF-8. Bytes that are well-formed UTF-8 (a sequence cut short at the end
// by the 255-byte limit aside) are taken as UTF-8, all others as
// Windows-1251. Control bytes show as a replacement mark rather than
// vanishing or cutting the text short. Every backend shows the result, so
// a region file reads the same on each.
std::u16string CaptionToText(std::string_view bytes);

// The longest caption a region file holds, in bytes: region files cut
// their texts there (the region reader's TShortText, which the tests hold
// this to).
inline constexpr std::size_t CaptionLengthLimit = 255;
