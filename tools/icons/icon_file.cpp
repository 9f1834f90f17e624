/*
 * Builds a Windows icon file in memory from one picture. The images are encoded first, because the
 * directory at the head of the file must state the size and offset of each. Bitmap images consist
 * of a header, an optional palette, the colour rows and a one-bit mask; the largest image is a PNG
 * instead. Numbers are appended low byte first through the Put functions, so the order of the
 * calls is the file layout.
 */
#include "tools/icons/icon_file.h"

#include "qt/pixel_art.h"

#include <QBuffer>
#include <QList>
#include <cstdint>

namespace {

void PutU8(QByteArray& out, unsigned value)
{
    out.append(static_cast<char>(value & 0xFFU));
}
void PutU16(QByteArray& out, unsigned value)
{
    PutU8(out, value);
    PutU8(out, value >> 8U);
}
void PutU32(QByteArray& out, std::uint32_t value)
{
    PutU16(out, value & 0xFFFFU);
    PutU16(out, value >> 16U);
}

// Rows of a bitmap are padded to whole 32-bit words.
int RowBytes(int width, int bitsPerPixel)
{
    // A 4-bit row of 32 pixels takes 16 bytes; a mask row of 40 pixels needs 5 and is padded to 8.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

void PutBitmapHeader(QByteArray& out, int size, int bitsPerPixel, int paletteSize)
{
    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(size));
    PutU32(out, static_cast<std::uint32_t>(2 * size)); // the colour bitmap and the mask below it
    PutU16(out, 1);
    PutU16(out, static_cast<unsigned>(bitsPerPixel));
    PutU32(out, 0);
    // The byte count covers the colour rows and the mask but not the palette: 32 * (16 + 4) = 640
    // for the 16-colour picture.
    PutU32(out, static_cast<std::uint32_t>(size * (RowBytes(size, bitsPerPixel) + RowBytes(size, 1))));
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, static_cast<std::uint32_t>(paletteSize));
    PutU32(out, 0);
}

// The mask: one bit per pixel, set where the screen shows through. Bitmaps
// run from the bottom row up.
void PutMask(QByteArray& out, const QImage& image)
{
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(RowBytes(image.width(), 1), '\0');
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
}

// Black is entry 0, the colour a transparent pixel carries under its mask bit.
std::optional<QList<QRgb>> SixteenColourPalette(const QImage& image)
{
    QList<QRgb> palette{qRgb(0, 0, 0)};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Alpha is forced to opaque so that colours differing only in alpha share an entry.
            // SixteenColourImage looks pixels up in the same form, so each one that is not fully
            // transparent is found.
            if (qAlpha(pixel) != 0 && !palette.contains(pixel | 0xFF000000U)) palette.append(pixel | 0xFF000000U);
        }
    // Black counts towards the 16 even when the picture lacks it, leaving room for 15 other
    // colours. Shorter palettes are filled up because the header announces 16 entries.
    if (palette.size() > 16) return std::nullopt;
    while (palette.size() < 16) palette.append(qRgb(0, 0, 0));
    return palette;
}

std::optional<QByteArray> SixteenColourImage(const QImage& image)
{
    const std::optional<QList<QRgb>> palette = SixteenColourPalette(image);
    if (!palette) return std::nullopt;
    QByteArray out;
    PutBitmapHeader(out, image.width(), 4, 16);
    for (const QRgb colour : *palette) {
        // Palette entries are stored as blue, green, red and a zero byte.
        PutU8(out, static_cast<unsigned>(qBlue(colour)));
        PutU8(out, static_cast<unsigned>(qGreen(colour)));
        PutU8(out, static_cast<unsigned>(qRed(colour)));
        PutU8(out, 0);
    }
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(RowBytes(image.width(), 4), '\0');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const auto index = static_cast<unsigned>(qAlpha(pixel) == 0 ? 0 : palette->indexOf(pixel | 0xFF000000U));
            // Two pixels share a byte, the left one in the high half: x = 5 goes into the low half
            // of byte 2.
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4U : index));
        }
        out.append(row);
    }
    PutMask(out, image);
    return out;
}

QByteArray TrueColourImage(const QImage& image)
{
    QByteArray out;
    PutBitmapHeader(out, image.width(), 32, 0);
    // Rows need no padding here, since each pixel is already a whole 32-bit word.
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            PutU8(out, static_cast<unsigned>(qBlue(pixel)));
            PutU8(out, static_cast<unsigned>(qGreen(pixel)));
            PutU8(out, static_cast<unsigned>(qRed(pixel)));
            PutU8(out, static_cast<unsigned>(qAlpha(pixel)));
        }
    // The mask is written although the pixels carry alpha, because the header's doubled height and
    // byte count include it.
    PutMask(out, image);
    return out;
}

QByteArray PngImage(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

struct TIconImage {
    int size;
    int colourCount; // 0: more than 256
    int bitsPerPixel;
    QByteArray bytes;
};

} // namespace

// The picture must be 32 x 32: the first directory entry states that size, while its bitmap is
// written at the picture's own width.
std::optional<QByteArray> WindowsIconFile(const QImage& picture)
{
    const std::optional<QByteArray> sixteenColours = SixteenColourImage(picture);
    if (!sixteenColours) return std::nullopt;
    const QImage large = ScaledPixelArt(picture, 256).convertToFormat(QImage::Format_ARGB32);
    const QList<TIconImage> images{
        {32, 16, 4, *sixteenColours},
        {16, 0, 32, TrueColourImage(ScaledPixelArt(picture, 16).convertToFormat(QImage::Format_ARGB32))},
        {20, 0, 32, TrueColourImage(ScaledPixelArt(picture, 20).convertToFormat(QImage::Format_ARGB32))},
        {24, 0, 32, TrueColourImage(ScaledPixelArt(picture, 24).convertToFormat(QImage::Format_ARGB32))},
        {40, 0, 32, TrueColourImage(ScaledPixelArt(picture, 40).convertToFormat(QImage::Format_ARGB32))},
        {48, 0, 32, TrueColourImage(ScaledPixelArt(picture, 48).convertToFormat(QImage::Format_ARGB32))},
        {256, 0, 32, PngImage(large)},
    };
    QByteArray file;
    PutU16(file, 0);
    PutU16(file, 1); // an icon, not a cursor
    PutU16(file, static_cast<unsigned>(images.size()));
    // Image data starts after the 6-byte header and seven 16-byte entries, at 118. The first image
    // takes 40 + 64 + 640 = 744 bytes, so the second starts at 862.
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const TIconImage& image : images) {
        PutU8(file, image.size == 256 ? 0 : static_cast<unsigned>(image.size)); // 0 stands for 256
        PutU8(file, image.size == 256 ? 0 : static_cast<unsigned>(image.size));
        PutU8(file, static_cast<unsigned>(image.colourCount));
        PutU8(file, 0);
        PutU16(file, 1);
        PutU16(file, static_cast<unsigned>(image.bitsPerPixel));
        PutU32(file, static_cast<std::uint32_t>(image.bytes.size()));
        PutU32(file, offset);
        offset += static_cast<std::uint32_t>(image.bytes.size());
    }
    // The images must follow in directory order, as the offsets were summed that way.
    for (const TIconImage& image : images) file.append(image.bytes);
    return file;
}
