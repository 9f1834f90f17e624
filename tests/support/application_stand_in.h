#pragma once

#include "platform/application.h"
#include "platform/form.h"

// What the application object does to its main window, for tests that make
// a form without one: they stand in for the application, and say so.
class TApplicationStandIn : public TApplication {
public:
    TApplicationStandIn() = delete;
    static void RaiseCreate(TForm& form) { form.RaiseCreate(Badge()); }
    static void ShowInRecordedState(TForm& form) { form.ShowInRecordedState(Badge()); }
};
