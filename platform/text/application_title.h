#pragma once

#include <string>
#include <string_view>

// The name the program goes by in its task-bar entry and message boxes: its
// file's name without the folder, cut before the first ".", every character
// after the first in lower case. "/opt/ABC.DEF.EXE" gives "Abc". Paths and
// titles are UTF-8. Lower case is the window system's (`lowerCase`).
using TLowerCase = std::u16string (*)(std::u16string_view text);
std::string ApplicationTitle(std::string_view programPath, TLowerCase lowerCase);

// The file's name without the folder; on Windows "\" ends a folder too.
std::string_view FileNameOf(std::string_view programPath);
