#include "application.h"

#include "program_name.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {
constexpr const char* IconResource = ":/MAINICON";
}

TApplication::TApplication(int argc, char** argv)
{
    static char fallbackName[] = "program";
    qtArgv_ = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    qt_ = std::make_unique<QApplication>(qtArgc_, qtArgv_.data());
    SetRunningProgram(qtArgv_[0]);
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

void TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    TForm& created = *form;
    forms_.push_back(std::move(form));
    created.RaiseCreate();
}

int TApplication::Run()
{
    if (forms_.empty()) return 0;
    forms_.front()->ShowInRecordedState();
    return QApplication::exec();
}
