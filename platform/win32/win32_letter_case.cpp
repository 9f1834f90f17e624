/*
 * Lower-cases UTF-16 text through a wide copy changed in place, so the length stays the same.
 */
#include "backend.h"

#include "wide_text.h"

#include "win32_api.h"

std::u16string ToLowerCase(std::u16string_view text)
{
    std::wstring wide = ToWide(text);
    if (!wide.empty()) CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return {wide.begin(), wide.end()};
}
