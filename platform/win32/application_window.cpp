/*
 * Keeps a zero-sized window that stands for the application and hands focus and close requests on
 * to the form it owns. The constructor publishes the handle in a file-wide variable, which
 * ApplicationWindow() returns until the destructor clears it.
 */
#include "win32/application_window.h"

#include "win32/window_class.h"

#include <stdexcept>

namespace {

constexpr const wchar_t* ApplicationClassName = L"MordoviaMapApplication";
HWND runningApplication = nullptr;

} // namespace

TApplicationWindow::TApplicationWindow(const wchar_t* title)
{
    RegisterProgramWindowClass(ApplicationClassName, &WindowProcedure);
    window_ = CreateWindowExW(0, ApplicationClassName, title,
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr) throw std::runtime_error("Error creating window");
    runningApplication = window_;
}

TApplicationWindow::~TApplicationWindow()
{
    // Another instance may have published its own handle since; that one stays.
    if (runningApplication == window_) runningApplication = nullptr;
    DestroyWindow(window_);
}

HWND ApplicationWindow()
{
    return runningApplication;
}

LRESULT CALLBACK TApplicationWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // GetLastActivePopup returns the window itself when it owns no popup, hence the second test.
    const HWND form = GetLastActivePopup(window);
    const bool ownsAForm = form != nullptr && form != window;
    switch (message) {
    case WM_SETFOCUS:
        // Activated through its task-bar button: the form it owns that was
        // active last takes the focus.
        if (ownsAForm && IsWindowVisible(form)) {
            SetActiveWindow(form);
            return 0;
        }
        break;
    case WM_CLOSE:
        // Closing the task-bar entry closes the form.
        if (ownsAForm) PostMessageW(form, WM_CLOSE, 0, 0);
        // Not passed to DefWindowProcW, which would destroy this window at once, before the form
        // has handled its own WM_CLOSE.
        return 0;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
