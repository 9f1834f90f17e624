/*
 * Checks how the program's title is cut from the path it was started by, which name serves when
 * that title is empty, and how exceptions leaving a handler become captioned reports.
 * SetRunningProgram and SetErrorReporter change state that outlives the call, so a test sets the
 * program name before it reads the title or the caption.
 */
#include "backend/system.h"
#include "platform/error_report.h"
#include "platform/program_name.h"
#include "text/application_title.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

namespace {

// "/opt/ABC.DEF.EXE" loses its directory, then all from the first dot on, which leaves "ABC" and
// so "Abc". A small first letter stays small, and a name that starts with a dot leaves nothing.
TEST(ApplicationTitle, IsTheFileNameCutAtTheFirstDotWithTheRestInLowerCase)
{
    struct Case {
        const char* path;
        const char* title;
    };
    for (const Case& c :
         {Case{"/opt/ABC.DEF.EXE", "Abc"}, Case{"mordovia-map", "mordovia-map"}, Case{"./Mordovia-Map", "Mordovia-map"},
          Case{"/usr/bin/MAP.old", "Map"}, Case{"/x/.hidden", ""}, Case{"/x/КАРТА.bin", "Карта"}, Case{"", ""}})
        EXPECT_EQ(ApplicationTitle(c.path, ThisBackend().ToLowerCase), c.title) << c.path;
}

TEST(ProgramName, AnEmptyTitleLeavesTheFileNameForDiagnostics)
{
    struct Case {
        const char* path;
        const char* title;
        const char* prefix;
    };
    for (const Case& c : {Case{"/usr/bin/mordovia-map", "mordovia-map", "mordovia-map"},
                          Case{"/x/.hidden.exe", "", ".hidden.exe"}, Case{"./.mordovia", "", ".mordovia"}}) {
        SetRunningProgram(c.path);
        EXPECT_EQ(RunningProgram().Title, c.title) << c.path;
        EXPECT_EQ(RunningProgram().DiagnosticPrefix(), c.prefix) << c.path;
    }
}

// Space and comma come before the period in ASCII, letters and digits after it. An empty text has
// no last character and stays empty.
TEST(ErrorReport, AddsAPeriodWhenTheLastCharacterSortsAfterIt)
{
    EXPECT_EQ(ReportText("File not found"), "File not found.");
    EXPECT_EQ(ReportText("I/O error 32"), "I/O error 32.");
    EXPECT_EQ(ReportText("Ends with a period."), "Ends with a period.");
    EXPECT_EQ(ReportText("Ends with a comma,"), "Ends with a comma,");
    EXPECT_EQ(ReportText("Ends in a space "), "Ends in a space ");
    EXPECT_EQ(ReportText(""), "");
}

TEST(ErrorReport, HandlersReportTheirErrorsAndTheProgramGoesOn)
{
    std::vector<TErrorReport> reports;
    SetErrorReporter([&](const TErrorReport& r) { reports.push_back(r); });
    SetRunningProgram("/opt/TITLE.EXE");
    RunHandler([] { throw std::runtime_error("Error creating window device context"); });
    RunHandler([] { throw std::bad_alloc(); });
    RunHandler([] {});
    // The reporter holds a reference to the local vector, so it is taken out before the vector
    // goes.
    SetErrorReporter({});
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].Caption, "Title");
    EXPECT_EQ(reports[0].Text, "Error creating window device context.");
    // An allocation failure is reported in fixed words, not with the exception's own what().
    EXPECT_EQ(reports[1].Text, "Out of memory.");
}

} // namespace
