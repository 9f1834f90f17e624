#pragma once

#include <string>
#include <string_view>

// The window system's wide strings are UTF-16, as ours are.
std::wstring ToWide(std::string_view utf8);
std::wstring ToWide(std::u16string_view text);
std::string FromWide(std::wstring_view text);
