#pragma once

// The window system's part beside the form's peers: the program's path,
// its connection and message loop, its message box, its letter case and
// its keyboard's code page. A backend's entry
// points stand in one place, ThisBackend(), which the one backend linked
// defines.

#include <memory>
#include <optional>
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
    // The path of the program's file in UTF-8, as the system gives it
    // (CommandLineProgramPath where it has nothing better); empty where it
    // gives none.
    std::string (*ProgramPath)(int argc, char** argv);
    std::unique_ptr<TApplicationPeer> (*MakeApplicationPeer)(int argc, char** argv);
    std::unique_ptr<TFormPeer> (*MakeFormPeer)(TForm& form);
    // Shows the system's modal message box with a stop icon and one OK button.
    void (*ShowErrorBox)(const TErrorReport& report);
    // Returns the text in lower case by the system's own rules, which know
    // every script.
    std::u16string (*ToLowerCase)(std::u16string_view text);
    // The byte a typed character is in the system's single-byte code page,
    // if the code page has it: what the form's key handler is given.
    std::optional<unsigned char> (*CodePageByte)(char16_t character);
};

// The command line's first word, where there is one.
inline std::string CommandLineProgramPath(int argc, char** argv)
{
    return argc > 0 && argv[0] != nullptr ? argv[0] : "";
}

const TBackend& ThisBackend();
