#include "application.h"

void TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    TForm& created = *form;
    forms_.push_back(std::move(form));
    created.RaiseCreate();
}
