/*
 * Finds the program's path and runs the message loop behind the application's window. Constructing
 * the peer makes that window, titled from the running program; RunMessageLoop then serves the
 * thread's windows until a quit message.
 */
#include "win32/win32_application.h"

#include "platform/program_name.h"
#include "win32/application_window.h"
#include "win32/wide_text.h"

#include "win32/win32_api.h"

namespace {

// The program's own path, whatever its length; empty where the system
// cannot say.
std::wstring ModuleFileName()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A length equal to the buffer's size means the path was cut, so the buffer doubles: 260,
        // 520, 1040.
        if (length < path.size()) return path.substr(0, length);
        if (path.size() >= 32768) return path; // the longest path the system has
        path.resize(path.size() * 2);
    }
}

class TWin32Application final : public TApplicationPeer {
public:
    TWin32Application() : window_(ToWide(RunningProgram().Title).c_str()) {}

    int RunMessageLoop() override
    {
        MSG message{};
        // WM_QUIT gives 0 and a failure -1, so the comparison ends the loop on both.
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return static_cast<int>(message.wParam);
    }

private:
    TApplicationWindow window_;
};

} // namespace

std::string Win32ProgramPath(int /*argc*/, char** /*argv*/)
{
    return FromWide(ModuleFileName());
}

std::unique_ptr<TApplicationPeer> MakeWin32ApplicationPeer(int /*argc*/, char** /*argv*/)
{
    return std::make_unique<TWin32Application>();
}
