/*
 * Lower-cases UTF-16 text through the browser, trying again with an exact buffer when the first is
 * too small.
 */
#include "backend.h"

#include "web_page.h"

#include <limits>

std::u16string ToLowerCase(std::u16string_view text)
{
    // A quarter of the int range keeps length * 3 within int.
    const int length = static_cast<int>(std::min<std::size_t>(text.size(), std::numeric_limits<int>::max() / 4));
    std::u16string lower(static_cast<std::size_t>(length) * 3, u'\0');
    int written = WebPage::LowerCase(text.data(), length, lower.data(), static_cast<int>(lower.size()));
    // Nothing was written in this case; the result is only the length needed.
    if (written > static_cast<int>(lower.size())) {
        lower.resize(static_cast<std::size_t>(written));
        written = WebPage::LowerCase(text.data(), length, lower.data(), written);
    }
    lower.resize(static_cast<std::size_t>(written));
    return lower;
}
