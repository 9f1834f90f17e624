#include "backend.h"

#include "wide_text.h"

#include "win32_api.h"

void ShowErrorBox(const TErrorReport& report)
{
    // Task-modal: the box comes before the main window, which then waits.
    MessageBoxW(nullptr, ToWide(report.Text).c_str(), ToWide(report.Caption).c_str(),
                MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}
