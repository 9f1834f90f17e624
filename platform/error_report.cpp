#include "error_report.h"

#include "program_name.h"
#include "x11_window.h"

#include <QMessageBox>

#include <exception>
#include <new>

namespace {

TErrorReporter& InstalledReporter()
{
    static TErrorReporter reporter;
    return reporter;
}

void ShowMessageBox(const TErrorReport& report)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(report.Caption), QString::fromStdString(report.Text),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    if (report.Caption.empty()) ShowEmptyNativeTitle(box);
    box.exec();
}

std::string CurrentExceptionMessage()
{
    try {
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
            ShowMessageBox(report);
    } catch (...) {
        // Nothing is left to report with; the program goes on.
    }
}
