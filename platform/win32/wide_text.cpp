/*
 * Converts between UTF-8 and the system's wide strings by way of UTF-16, whose units are copied
 * one for one, surrogates included.
 */
#include "win32/wide_text.h"

#include "text/utf8.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 code units");

std::wstring ToWide(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

std::wstring ToWide(std::string_view utf8)
{
    return ToWide(Utf8ToUtf16(utf8));
}

std::string FromWide(std::wstring_view text)
{
    const std::u16string units(text.begin(), text.end());
    return Utf16ToUtf8(units);
}
