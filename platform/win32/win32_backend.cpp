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

// The keyboard types in the system's own single-byte code page.
std::optional<unsigned char> AnsiCodePageByte(char16_t character)
{
    const auto wide = static_cast<wchar_t>(character);
    char bytes[4];
    BOOL substituted = FALSE;
    const int length =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes, sizeof bytes, nullptr, &substituted);
    if (length != 1 || substituted) return std::nullopt;
    return static_cast<unsigned char>(bytes[0]);
}

} // namespace

const TBackend& ThisBackend()
{
    static constexpr TBackend backend{Win32ProgramPath,  MakeWin32ApplicationPeer, MakeWin32FormPeer,
                                      ShowWin32ErrorBox, Win32LowerCase,           AnsiCodePageByte};
    return backend;
}
