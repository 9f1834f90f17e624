#pragma once

// The window system's part beside the form's peers: its connection and
// message loop, its message box and its letter case. A backend's entry
// points stand in one place, ThisBackend(), which the one backend linked
// defines.

#include <memory>
#include <string>
#include <string_view>

class TForm;
class TFormPeer;
struct TErrorReport;

class TApplicationPeer {
public:
    virtual ~TApplicationPeer() = default;
    // Until the main window is closed; returns the exit code.
    virtual int RunMessageLoop() = 0;
};

struct TBackend {
    std::unique_ptr<TApplicationPeer> (*MakeApplicationPeer)(int argc, char** argv);
    std::unique_ptr<TFormPeer> (*MakeFormPeer)(TForm& form);
    // The system's modal message box with a stop icon and one OK button.
    void (*ShowErrorBox)(const TErrorReport& report);
    // Lower case by the system's own rules, which know every script.
    std::u16string (*ToLowerCase)(std::u16string_view text);
};

const TBackend& ThisBackend();
