#pragma once

#include <QMargins>

class QWidget;

// What a top-level window needs from the X11 window manager that Qt does not
// ask for. On other platforms both do nothing.

// The frame the window manager will put round a window not yet shown, so
// that its outer size can be set before it maps; none where the window
// manager does not say within a short wait.
QMargins FrameExtentsBeforeMapping(QWidget& window);
