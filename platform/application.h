#pragma once

#include "backend/badge.h"
#include "platform/form.h"

#include <memory>
#include <new>
#include <vector>

// The program's application object: its title, its main window and the
// message loop. It owns the main window.
class TApplicationPeer;

class TApplication {
public:
    // Only the program's own path is taken from the command line: the
    // program takes no options, and the window system is given none to act
    // on.
    TApplication(int argc, char** argv);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    void Initialize() {}

    // Stores the new window in `reference` before constructing it, raises
    // its creation event (an error escaping it is reported, and creation
    // goes on) and makes it the main window.
    template <class TFormClass>
    void CreateForm(TFormClass*& reference)
    {
        void* memory = ::operator new(sizeof(TFormClass));
        reference = static_cast<TFormClass*>(memory);
        try {
            new (memory) TFormClass();
        } catch (...) {
            reference = nullptr;
            ::operator delete(memory);
            throw;
        }
        AdoptForm(std::unique_ptr<TForm>(reference));
    }

    // Shows the main window in its recorded state and runs the message loop
    // until the main window is closed; returns the exit code.
    int Run();

protected:
    // What only the application does to its forms; tests that stand in for
    // it get it through a subclass (tests/support/application_stand_in.h).
    static TBadge<TApplication> Badge() { return {}; }

private:
    void AdoptForm(std::unique_ptr<TForm> form);

    std::unique_ptr<TApplicationPeer> peer_;
    std::vector<std::unique_ptr<TForm>> forms_;
};
