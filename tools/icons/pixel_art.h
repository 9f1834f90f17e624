#pragma once
#include <QByteArray>
#include <QImage>

// The picture at SIZE px. Whole multiples of its size copy each pixel to a
// square; other sizes average the squares of twice the size, so edges stay
// where the picture has them.
QImage ScaledPixelArt(const QImage& picture, int size);

// The picture as an SVG of one rectangle per run of equal pixels in a row.
QByteArray PixelArtSvg(const QImage& picture);
