#pragma once

#include <functional>
#include <string>

// The application's default exception report: a modal message box with a
// stop icon, one OK button, the application title as its caption and the
// error's message as its text, followed by a period where the message's
// last character sorts after ".".
struct TErrorReport {
    std::string Caption;
    std::string Text;
};

using TErrorReporter = std::function<void(const TErrorReport&)>;

std::string ReportText(const std::string& message);

// Replaces the message box, in tests; an empty reporter restores it.
void SetErrorReporter(TErrorReporter reporter);

// Reports the exception being handled. Call only inside a catch block.
void ReportCurrentException() noexcept;

// Runs an event handler; an error escaping it is reported and the program
// goes on. No exception ever crosses back into the window system.
template <class THandler>
void RunHandler(THandler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ReportCurrentException();
    }
}
