#pragma once

// Whether the platform plug-in Qt will pick has a display it can connect
// to: a display that is named but not there counts as none, so that the
// program can say so in its own line instead of Qt's abort.
bool HasADisplay();
