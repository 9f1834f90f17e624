// Makes every icon file of the program from its one picture, app/mainicon.xpm
// (32 x 32, few colours, drawn pixel by pixel):
//   - the desktop's icon theme: PNGs of 16, 22, 24, 32, 48, 64, 128 and
//     256 px (IconSizes, which the window's icon holds too) and an SVG;
//   - the Windows icon: the 32 x 32 16-colour image first, as the program
//     has always carried it, then 16, 20, 24, 40, 48 and 256 px (the small
//     and large icons at 100, 125 and 150 % scaling).
// The output depends on the picture alone, so a build writes the same bytes
// wherever and whenever it runs.
#include "qt/pixel_art.h"
#include "tools/icons/icon_file.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

bool WriteThemeIcons(const QImage& picture, const QString& themeDir)
{
    for (const int size : IconSizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(themeDir).arg(size);
        if (!QDir().mkpath(dir) || !ScaledPixelArt(picture, size).save(dir + "/mordovia-map.png", "PNG")) return false;
    }
    const QString scalable = themeDir + "/scalable/apps";
    return QDir().mkpath(scalable) && WriteFile(scalable + "/mordovia-map.svg", PixelArtSvg(picture));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_icons PICTURE.xpm THEME_DIR WINDOWS.ico\n");
        return 2;
    }
    const QImage picture = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull() || picture.width() != 32 || picture.height() != 32) {
        std::fprintf(stderr, "make_icons: %s is not a 32 x 32 picture\n", argv[1]);
        return 1;
    }
    const std::optional<QByteArray> windowsIcon = WindowsIconFile(picture);
    if (!windowsIcon) {
        std::fprintf(stderr, "make_icons: %s has more than 16 colours\n", argv[1]);
        return 1;
    }
    const bool written = WriteThemeIcons(picture, QString::fromLocal8Bit(argv[2])) &&
                         WriteFile(QString::fromLocal8Bit(argv[3]), *windowsIcon);
    if (!written) std::fprintf(stderr, "make_icons: could not write the icons\n");
    return written ? 0 : 1;
}
