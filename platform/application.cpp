#include "platform/application.h"

#include "backend/system.h"

TApplication::TApplication(int argc, char** argv) : peer_(ThisBackend().MakeApplicationPeer(argc, argv)) {}

TApplication::~TApplication()
{
    forms_.clear(); // windows go before the window system's connection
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
    return peer_->RunMessageLoop();
}
