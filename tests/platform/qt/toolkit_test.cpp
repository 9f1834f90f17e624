/*
 * Checks the places where the program meets Qt: the caption of error reports, the characters taken
 * from key events, the surface that grows under a canvas, and the program's own UTF-8 and
 * Windows-1251 conversions. For the two conversions Qt's decoders are the reference, and the
 * program's results are compared with theirs over generated byte strings and over the whole range
 * of single bytes.
 */
#include "backend/system.h"
#include "pixel/pixel_canvas.h"
#include "platform/error_report.h"
#include "platform/program_name.h"
#include "qt/qt_glyphs.h"
#include "qt/qt_surface.h"
#include "qt/typed_characters.h"
#include "tests/support/image_canvas.h"
#include "text/utf8.h"

#include <QApplication>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

TEST(ErrorReport, IsCaptionedWithTheTitleEvenWhenItIsEmpty)
{
    std::vector<TErrorReport> reports;
    SetErrorReporter([&](const TErrorReport& r) { reports.push_back(r); });
    SetRunningProgram("/x/.hidden.exe");
    // Qt gets a different name, so a caption that fell back on Qt's when the title is empty would
    // show up here.
    QApplication::setApplicationName("not this");
    RunHandler([] { throw std::runtime_error("File not found"); });
    SetErrorReporter({});
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Caption, "");
}

// The bytes the form's key handler is given for a key press.
std::string TypedBytes(const QKeyEvent& event)
{
    std::string bytes;
    for (char16_t c : TypedCharacters(event))
        if (const auto byte = ThisBackend().CodePageByte(c)) bytes += static_cast<char>(*byte);
    // Characters without a byte are dropped, so the result can be empty though the event carried
    // text.
    return bytes;
}

// Ctrl+A must give the byte 01 both when the event carries the letter and when it already carries
// the control character, and with Alt nothing is typed. The two UTF-8 bytes D1 84 are one
// character and come out as the one byte F4.
TEST(TypedCharacters, AreTheTypedTextInTheSingleByteCodePage)
{
    struct Case {
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        std::string typed;
    };
    for (const Case& c :
         {Case{Qt::Key_A, "a", Qt::NoModifier, "a"}, Case{Qt::Key_A, "A", Qt::ShiftModifier, "A"},
          Case{Qt::Key_A, "\xD1\x84", Qt::NoModifier, "\xF4"}, // Cyrillic ef
          Case{Qt::Key_A, "a", Qt::ControlModifier, "\x01"}, Case{Qt::Key_A, "\x01", Qt::ControlModifier, "\x01"},
          Case{Qt::Key_A, "a", Qt::AltModifier, ""}, Case{Qt::Key_Left, "", Qt::NoModifier, ""},
          Case{Qt::Key_A, "\xE2\x82\xAC", Qt::NoModifier, "\x88"},
          Case{Qt::Key_A, "\xE4\xB8\xAD", Qt::NoModifier, ""}}) { // a character cp1251 lacks
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(TypedBytes(event), c.typed) << c.text;
    }
}

TEST(RetainedSurface, GrowsKeepingItsPixelsAndNeverShrinks)
{
    TQtSurface surface(QSize(10, 10));
    TQtGlyphs glyphs;
    TPixelCanvas canvas(surface, glyphs, PixelPaletteOf(QApplication::palette()));
    canvas.SetBackground(TColor::Rgb(0, 255, 0));
    // The surface needs this pixel before it grows, because the new part is filled with it: (15,
    // 5) lies beyond the old width of 10 and must be green.
    surface.SetBackground(canvas.BackgroundPixel());
    canvas.Brush.SetColor(clRed);
    canvas.Ellipse(0, 0, 5, 5);
    surface.GrowToCover(20, 8);
    // Each side takes the larger of old and asked: 10 and 20 give 20, 10 and 8 give 10.
    EXPECT_EQ(surface.Image().size(), QSize(20, 10));
    EXPECT_EQ(surface.Image().pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(surface.Image().pixelColor(15, 5), QColor(Qt::green));
    canvas.Ellipse(14, 4, 17, 7); // the canvas draws on the grown image
    EXPECT_EQ(surface.Image().pixelColor(15, 5), QColor(Qt::red));
}

// Our decoder stands in for Qt's on Windows; on the texts region files hold
// they must agree, byte string for byte string.
TEST(Utf8, AgreesWithQtsDecoder)
{
    std::string bytes;
    // A fixed seed gives the same strings on every run, so a failing round can be repeated by its
    // number.
    std::uint32_t state = 12345;
    for (int round = 0; round < 2000; ++round) {
        bytes.clear();
        for (int i = 0; i < 12; ++i) {
            state = state * 1103515245U + 12345U;
            // The low bits of such a generator repeat after short periods, so the upper half is
            // used.
            const std::uint32_t pick = state >> 16;
            // Mostly lead and continuation bytes, where the rules are.
            bytes += static_cast<char>(pick % 4 == 0 ? 'a' : 0x80 + pick % 0x80);
        }
        // Stateless makes Qt count a sequence cut off at the end as an error instead of waiting
        // for more bytes. That is why EndsIncomplete is compared along with Malformed.
        QStringDecoder qt(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString expected = qt.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        const TUtf8Decoding ours = DecodeUtf8(bytes);
        EXPECT_EQ(ours.Malformed || ours.EndsIncomplete, qt.hasError()) << round;
        // For malformed strings only the verdict has to agree; the texts put in their place are
        // not compared.
        if (!qt.hasError()) {
            EXPECT_EQ(QString::fromStdU16String(ours.Text), expected) << round;
        }
    }
}

} // namespace

#include "text/windows1251.h"

namespace {

TEST(Windows1251, AgreesWithTheSystemsCodecInBothDirections)
{
    QStringDecoder reference("windows-1251");
    // Whether Qt finds a codec by this name depends on how it was built, and without one the
    // comparison means nothing.
    ASSERT_TRUE(reference.isValid());
    for (int byte = 0; byte < 256; ++byte) {
        const char b = static_cast<char>(byte);
        const QString expected = reference.decode(QByteArrayView(&b, 1));
        const char16_t ours = Windows1251ToUnicode(static_cast<unsigned char>(byte));
        if (byte == 0x98) { // undefined in the code page
            EXPECT_EQ(ours, 0xFFFD);
            EXPECT_FALSE(UnicodeToWindows1251(ours));
            continue;
        }
        // Stops the test before at(0) would read from an empty string.
        ASSERT_EQ(expected.size(), 1) << byte;
        EXPECT_EQ(ours, expected.at(0).unicode()) << byte;
        EXPECT_EQ(UnicodeToWindows1251(ours), static_cast<unsigned char>(byte)) << byte;
    }
    // A character outside the code page gives no byte, not a substitute.
    EXPECT_FALSE(UnicodeToWindows1251(u'\u4E2D'));
}

} // namespace
