#include "font_spec.h"

#include <QFontDatabase>
#include <QFontMetrics>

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
    const QString wanted = QString::fromStdString(spec.Name);
    QFont font(QFontDatabase::hasFamily(wanted) ? wanted : QString(SubstituteFontFamily));
    font.setBold(spec.Bold);
    font.setItalic(spec.Italic);
    if (spec.Height < 0)
        font.setPixelSize(-spec.Height);
    else if (spec.Height > 0)
        font.setPixelSize(PixelSizeForCellHeight(font, spec.Height));
    return font;
}
