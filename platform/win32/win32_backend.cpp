// Windows on USER and GDI.
#include "backend/system.h"
#include "platform/error_report.h"
#include "win32/wide_text.h"
#include "win32/win32_application.h"
#include "win32/win32_form.h"

#include "win32/win32_api.h"

namespace {

void ShowWin32ErrorBox(const TErrorReport& report)
{
    // Task-modal: the box comes before the main window, which then waits.
    MessageBoxW(nullptr, ToWide(report.Text).c_str(), ToWide(report.Caption).c_str(),
                MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

std::u16string Win32LowerCase(std::u16string_view text)
{
    std::wstring wide = ToWide(text);
    if (!wide.empty()) CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return {wide.begin(), wide.end()};
}

} // namespace

const TBackend& ThisBackend()
{
    static constexpr TBackend backend{MakeWin32ApplicationPeer, MakeWin32FormPeer, ShowWin32ErrorBox, Win32LowerCase};
    return backend;
}
