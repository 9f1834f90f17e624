/*
 * Turns the exception being handled into a caption and text for the installed reporter or, with
 * none installed, the backend's message box.
 */
#include "platform/error_report.h"

#include "backend/system.h"
#include "platform/program_name.h"

#include <exception>
#include <new>

namespace {

TErrorReporter& InstalledReporter()
{
    static TErrorReporter reporter;
    return reporter;
}

std::string CurrentExceptionMessage()
{
    try {
        // Rethrows the current exception to sort it by type; bad_alloc is caught first because it
        // derives from std::exception.
        throw;
    } catch (const std::bad_alloc&) {
        return "Out of memory";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace

std::string ReportText(const std::string& message)
{
    // "Disk full" gains a period, "Done." and "(none)" do not; the cast keeps bytes above 0x7F
    // high where char is signed.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

void SetErrorReporter(TErrorReporter reporter)
{
    InstalledReporter() = std::move(reporter);
}

void ReportCurrentException() noexcept
{
    try {
        const TErrorReport report{RunningProgram().Title, ReportText(CurrentExceptionMessage())};
        if (InstalledReporter())
            InstalledReporter()(report);
        else
            ThisBackend().ShowErrorBox(report);
    } catch (...) {
        // Nothing is left to report with; the program goes on.
    }
}
