#pragma once

#include <string>

// What the running program is called, taken once at start-up from the path
// of its file.
struct TProgramName {
    std::string FileName; // without the folder
    std::string Title;    // by the title rule; empty for a file name that starts with "."

    // What a line on standard error starts with: the title, or the file
    // name where the title is empty, so the line still says who wrote it.
    const std::string& DiagnosticPrefix() const { return Title.empty() ? FileName : Title; }
};

const TProgramName& RunningProgram();
// The path is UTF-8.
void SetRunningProgram(const std::string& programPath);
