#pragma once

#include "win32/win32_api.h"

// The application's own window, as the component library keeps one: never
// seen itself (it has no size), it owns the forms and carries the
// application's title and icon, so the task bar and Alt+Tab show the
// application rather than its main form. A form minimizes the application
// through it: the system hides the forms it owns while it is minimized.
class TApplicationWindow {
public:
    explicit TApplicationWindow(const wchar_t* title);
    TApplicationWindow(const TApplicationWindow&) = delete;
    TApplicationWindow& operator=(const TApplicationWindow&) = delete;
    ~TApplicationWindow();

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
};

// The running application's window; none before the application object is
// made or after it is gone, and then forms stand on their own.
HWND ApplicationWindow();
