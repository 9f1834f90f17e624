/*
 * Takes the button and window-text colours from a Qt palette as 32-bit pixels.
 */
#include "qt/qt_colors.h"

TPixelPalette PixelPaletteOf(const QPalette& colours)
{
    return {TPixelPalette::TOrder::Xrgb, 0xFF000000, colours.color(QPalette::Button).rgba(),
            colours.color(QPalette::WindowText).rgba()};
}
