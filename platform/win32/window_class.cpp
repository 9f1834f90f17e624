/*
 * Fills in a window class description and registers it with the system under the given name. A
 * name already registered counts as success, so repeated calls are harmless, but the class then
 * keeps the procedure it was first registered with.
 */
#include "win32/window_class.h"

#include <stdexcept>

void RegisterProgramWindowClass(const wchar_t* name, WNDPROC procedure)
{
    // Zeroed, so the fields not set below, such as the background brush, stay null.
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    // The large icon and the small one, each the icon's image of its size.
    windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageW(windowClass.hInstance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                      GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    windowClass.lpszClassName = name;
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("Error creating window class");
}
