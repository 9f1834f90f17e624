#pragma once
#include <QByteArray>
#include <QImage>
#include <optional>

// The Windows icon file of a 32 x 32 picture: the picture in 16 colours
// first (empty when it has more), then 16 and 48 px in 32-bit colour and
// 256 px as PNG, as Windows Vista and later read them.
std::optional<QByteArray> WindowsIconFile(const QImage& picture);
