#include "platform/application.h"

#include "backend/system.h"
#include "platform/program_name.h"

namespace {

// The running program is known before the window system starts: its
// title is the windows' and the reports' own. Where the system gives no
// path, the program keeps its stored name.
std::unique_ptr<TApplicationPeer> StartWindowSystem(int argc, char** argv)
{
    const std::string path = ThisBackend().ProgramPath(argc, argv);
    if (!path.empty()) SetRunningProgram(path);
    return ThisBackend().MakeApplicationPeer(argc, argv);
}

} // namespace

TApplication::TApplication(int argc, char** argv) : peer_(StartWindowSystem(argc, argv)) {}

TApplication::~TApplication()
{
    forms_.clear(); // windows go before the window system's connection
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    TForm& created = *form;
    forms_.push_back(std::move(form));
    created.RaiseCreate(Badge());
}

int TApplication::Run()
{
    if (forms_.empty()) return 0;
    forms_.front()->ShowInRecordedState(Badge());
    return peer_->RunMessageLoop();
}
