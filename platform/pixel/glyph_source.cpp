/*
 * Decides how captions reach the pixels and writes them that way. The first Write or CaptionPath
 * call for a font runs ProbePath, which writes one probe text both ways on two equal backgrounds
 * and compares the results; the answer is kept until FontChanged resets it. Where a subclass
 * leaves WriteItself as it is, both sides of the probe are blended from the same ink.
 */
#include "pixel/glyph_source.h"

#include <vector>

namespace {

constexpr int ProbeWidth = 512, ProbeHeight = 256;

// Every colour a pixel can have, in no order, so that any blend's rounding
// shows somewhere.
std::vector<std::uint32_t> ProbeBackground()
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(ProbeWidth) * ProbeHeight);
    for (int y = 0; y < ProbeHeight; ++y)
        for (int x = 0; x < ProbeWidth; ++x)
            pixels[static_cast<std::size_t>(y) * ProbeWidth + x] =
                0xFF000000 | ((static_cast<std::uint32_t>(x) * 2654435761U) ^ (static_cast<std::uint32_t>(y) * 40503U));
    return pixels;
}

bool SameColours(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    // The top byte is masked out, so two pixels that differ only there still count as equal.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (((a[i] ^ b[i]) & 0xFFFFFF) != 0) return false;
    return true;
}

} // namespace

void TGlyphSource::Write(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& kept,
                         std::string_view text)
{
    if (CaptionPath() == TCaptionPath::KeptInk)
        BlendInk(kept.Ink, x, y, rows);
    else
        WriteItself(rows, x, y, kept, text);
}

TCaptionPath TGlyphSource::CaptionPath()
{
    if (!path_) path_ = ProbePath();
    return *path_;
}

// Glyphs that overlap their neighbours ("rf", "fj") as well as ones that
// stand apart, in both scripts.
TCaptionPath TGlyphSource::ProbePath()
{
    constexpr std::string_view Probe = "rf fj fi f) Ag0 \xD0\x96\xD0\xB6 Wy";
    const TCaptionPixels ink = Rasterize(Probe);
    std::vector<std::uint32_t> bySystem = ProbeBackground(), byInk = bySystem;
    const TPixelSurface systemRows{bySystem.data(), ProbeWidth, ProbeHeight, ProbeWidth};
    const TPixelSurface inkRows{byInk.data(), ProbeWidth, ProbeHeight, ProbeWidth};
    // With a row height of 0 the loop below would never end, so at least 1 is used.
    const int rowHeight = CellHeight() > 0 ? CellHeight() : 1;
    const int step = static_cast<int>(ink.Width) + 5;
    for (int row = 0; (row + 1) * rowHeight <= ProbeHeight; ++row) {
        const int y = row * rowHeight;
        // Row 5 starts at 1 + 35 % 31 = 5 and row 0 at 1, so the captions meet other columns of
        // the background from row to row.
        for (int x = 1 + row * 7 % 31; x < ProbeWidth; x += step) {
            WriteItself(systemRows, x, y, ink, Probe);
            BlendInk(ink.Ink, x, y, inkRows);
        }
    }
    return SameColours(bySystem, byInk) ? TCaptionPath::KeptInk : TCaptionPath::SystemWriting;
}

void TGlyphSource::WriteItself(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& kept,
                               std::string_view /*text*/)
{
    BlendInk(kept.Ink, x, y, rows);
}
