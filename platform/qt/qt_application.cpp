#include "application.h"

#include "program_name.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {
constexpr const char* IconResource = ":/MAINICON";
}

class TApplication::TPeer {
public:
    explicit TPeer(char* programPath) : argv_{programPath, nullptr}, qt_(argc_, argv_.data()) {}

private:
    int argc_ = 1;
    std::vector<char*> argv_;
    QApplication qt_;
};

TApplication::TApplication(int argc, char** argv)
{
    static char fallbackName[] = "program";
    char* programPath = argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName;
    peer_ = std::make_unique<TPeer>(programPath);
    SetRunningProgram(QString::fromLocal8Bit(programPath).toStdString());
    // Qt would put the file's name in place of an empty title; message
    // boxes take the title from RunningProgram() instead.
    QApplication::setApplicationName(QString::fromStdString(RunningProgram().DiagnosticPrefix()));
    // Naming the format spares the look-up of image plug-ins and MIME types.
    const QImage icon(IconResource, "XPM");
    if (!icon.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

TApplication::~TApplication()
{
    forms_.clear(); // windows go before the Qt application object
}

int TApplication::Run()
{
    if (forms_.empty()) return 0;
    forms_.front()->ShowInRecordedState();
    return QApplication::exec();
}
