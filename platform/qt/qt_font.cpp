#include "qt/qt_font.h"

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

QFont ToQFont(const TFontDescription& description, qreal scale)
{
    const auto scaled = [scale](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); };
    // The stand-in comes second, so a system that has the face uses it. The
    // face is looked up only when the font is first used.
    QFont font;
    QStringList families;
    families << QString::fromStdString(description.Name) << QString::fromLatin1(SubstituteFontFamily);
    font.setFamilies(families);
    font.setBold(description.Bold);
    font.setItalic(description.Italic);
    if (description.Height < 0)
        font.setPixelSize(scaled(-description.Height));
    else if (description.Height > 0)
        font.setPixelSize(PixelSizeForCellHeight(font, scaled(description.Height)));
    return font;
}
