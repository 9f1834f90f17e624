/*
 * Builds a title from a program path by cutting the name out as UTF-8, then lowering its tail in
 * UTF-16, the form the supplied function takes. A name with nothing before its first dot gives an
 * empty title.
 */
#include "text/application_title.h"

#include "text/utf8.h"

namespace {

#ifdef _WIN32
constexpr std::string_view FolderSeparators = "/\\";
#else
constexpr std::string_view FolderSeparators = "/";
#endif

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

} // namespace

std::string_view FileNameOf(std::string_view programPath)
{
    const std::size_t separator = programPath.find_last_of(FolderSeparators);
    return separator == std::string_view::npos ? programPath : programPath.substr(separator + 1);
}

std::string ApplicationTitle(std::string_view programPath, TLowerCase lowerCase)
{
    std::string_view name = FileNameOf(programPath);
    name = name.substr(0, name.find('.'));
    const std::u16string title = Utf8ToUtf16(name);
    if (title.empty()) return {};
    // A surrogate pair is one character in two units; splitting it would hand half to the
    // lower-casing.
    const std::size_t firstLength = IsHighSurrogate(title[0]) && title.size() > 1 ? 2 : 1;
    return Utf16ToUtf8(title.substr(0, firstLength) + lowerCase(std::u16string_view(title).substr(firstLength)));
}
