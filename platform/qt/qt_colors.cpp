#include "qt/qt_colors.h"

QColor ResolveColor(TColor color, const QPalette& palette)
{
    if (!color.IsSystem()) return QColor(color.Red(), color.Green(), color.Blue());
    switch (color.SystemColor()) {
    case TSystemColor::ButtonFace: return palette.color(QPalette::Button);
    case TSystemColor::WindowText: return palette.color(QPalette::WindowText);
    }
    return palette.color(QPalette::WindowText);
}

TPixelPalette PixelPaletteOf(const QPalette& colours)
{
    return {TPixelPalette::TOrder::Xrgb, 0xFF000000, colours.color(QPalette::Button).rgba(),
            colours.color(QPalette::WindowText).rgba()};
}
