#pragma once

#include "backend/system.h"

#include <memory>

#include <string>

// The system gives the program's path itself, whatever the command line says.
std::string Win32ProgramPath(int argc, char** argv);
std::unique_ptr<TApplicationPeer> MakeWin32ApplicationPeer(int argc, char** argv);
