// The browser, through emscripten: the page is the window system.
#include "backend/system.h"
#include "platform/error_report.h"
#include "text/windows1251.h"
#include "web/web_application.h"
#include "web/web_form.h"
#include "web/web_page.h"

#include <algorithm>
#include <limits>

namespace {

// A modal dialog on the page. The browser cannot wait for it, so the page
// holds the form's window back until every report before it is closed.
void ShowWebErrorBox(const TErrorReport& report)
{
    mordovia_page_show_error_box(report.Caption.c_str(), report.Text.c_str());
}

std::u16string WebLowerCase(std::u16string_view text)
{
    const int length = static_cast<int>(std::min<std::size_t>(text.size(), std::numeric_limits<int>::max() / 4));
    std::u16string lower(static_cast<std::size_t>(length) * 3, u'\0');
    int written = mordovia_page_lower_case(text.data(), length, lower.data(), static_cast<int>(lower.size()));
    if (written > static_cast<int>(lower.size())) {
        lower.resize(static_cast<std::size_t>(written));
        written = mordovia_page_lower_case(text.data(), length, lower.data(), written);
    }
    lower.resize(static_cast<std::size_t>(written));
    return lower;
}

} // namespace

const TBackend& ThisBackend()
{
    // The keyboard types in Windows-1251, the region files' code page.
    static constexpr TBackend backend{CommandLineProgramPath, MakeWebApplicationPeer, MakeWebFormPeer,
                                      ShowWebErrorBox,        WebLowerCase,           UnicodeToWindows1251};
    return backend;
}
