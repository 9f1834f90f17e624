#include "application.h"

#include "program_name.h"
#include "wide_text.h"

#include "win32_api.h"

class TApplication::TPeer {};

namespace {

// The program's own path, whatever its length.
std::wstring ModuleFileName()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return L"program";
        if (length < path.size()) return path.substr(0, length);
        if (path.size() >= 32768) return path; // the longest path the system has
        path.resize(path.size() * 2);
    }
}

} // namespace

TApplication::TApplication(int /*argc*/, char** /*argv*/) : peer_(std::make_unique<TPeer>())
{
    SetRunningProgram(FromWide(ModuleFileName()));
}

TApplication::~TApplication() = default;

int TApplication::Run()
{
    if (forms_.empty()) return 0;
    forms_.front()->ShowInRecordedState();
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
