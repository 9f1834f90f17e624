/*
 * Keeps the running program's file name and title in one static object, which holds "program" for
 * both until SetRunningProgram replaces them.
 */
#include "platform/program_name.h"

#include "backend/system.h"
#include "text/application_title.h"

namespace {

TProgramName& StoredProgramName()
{
    static TProgramName name{"program", "program"};
    return name;
}

} // namespace

const TProgramName& RunningProgram()
{
    return StoredProgramName();
}

void SetRunningProgram(const std::string& programPath)
{
    // Assigned in place, so references handed out earlier see the new names.
    StoredProgramName() = {std::string(FileNameOf(programPath)),
                           ApplicationTitle(programPath, ThisBackend().ToLowerCase)};
}
