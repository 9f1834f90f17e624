#pragma once
#include <QByteArray>
#include <QImage>

// The program's icon is one 32 x 32 picture drawn pixel by pixel; the
// desktop's icon theme and the window's icon hold it at these sizes, from
// a menu's 16 px to a launcher's 256.
inline constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The picture at SIZE px. Whole multiples of its size copy each pixel to a
// square; other sizes average the squares of twice the size, so edges stay
// where the picture has them.
QImage ScaledPixelArt(const QImage& picture, int size);

// The picture as an SVG of one rectangle per run of equal pixels in a row.
QByteArray PixelArtSvg(const QImage& picture);
