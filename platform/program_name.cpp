#include "program_name.h"

#include "application_title.h"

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
    const QString path = QString::fromLocal8Bit(programPath);
    StoredProgramName() = {path.mid(path.lastIndexOf(u'/') + 1).toStdString(), ApplicationTitle(path).toStdString()};
}
