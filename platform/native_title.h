#pragma once

class QWidget;

// Gives a shown top-level window an empty title on the screen. Qt puts the
// application's name in place of an empty title; a program whose title is
// empty must show none.
void ShowEmptyNativeTitle(QWidget& window);
