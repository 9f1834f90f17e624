#pragma once

#include <string>
#include <string_view>

// Lower case by the window system's own rules, which know every script.
std::u16string ToLowerCase(std::u16string_view text);
