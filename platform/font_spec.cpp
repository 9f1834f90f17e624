#include "font_spec.h"

#include <QFontMetrics>
#include <QStringList>

#include <cmath>

namespace {

// The pixel size whose cell height comes closest to `cellHeight`.
int PixelSizeForCellHeight(QFont font, int cellHeight)
{
    font.setPixelSize(100);
    const int cellAt100 = QFontMetrics(font).height();
    return std::max(1, static_cast<int>(std::lround(cellHeight * 100.0 / cellAt100)));
}

} // namespace

QFont ToQFont(const TFontSpec& spec)
{
    // The stand-in comes second, so a system that has the face uses it. The
    // face is looked up only when the font is first used.
    QFont font;
    QStringList families;
    families << QString::fromStdString(spec.Name) << QString::fromLatin1(SubstituteFontFamily);
    font.setFamilies(families);
    font.setBold(spec.Bold);
    font.setItalic(spec.Italic);
    if (spec.Height < 0)
        font.setPixelSize(-spec.Height);
    else if (spec.Height > 0)
        font.setPixelSize(PixelSizeForCellHeight(font, spec.Height));
    return font;
}
