#pragma once

#include <QString>

// The name the program goes by in its task-bar entry and message boxes: its
// file's name without the folder, cut before the first ".", every character
// after the first in lower case. "/opt/ABC.DEF.EXE" gives "Abc".
QString ApplicationTitle(const QString& programPath);
