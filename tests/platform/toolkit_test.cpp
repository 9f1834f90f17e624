/*
 * Checks how a program path becomes a title, how an exception becomes an error report, how a key
 * event becomes bytes, how a surface grows and how Windows-1251 maps to Unicode. In the report
 * tests SetRunningProgram supplies the title, RunHandler catches what the handler throws, and the
 * installed reporter receives the caption and text. These settings persist after a call, so the
 * tests set the program they need and remove their reporter at the end.
 */
#include "application_title.h"
#include "error_report.h"
#include "program_name.h"
#include "retained_surface.h"
#include "typed_characters.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(ApplicationTitle, IsTheFileNameCutAtTheFirstDotWithTheRestInLowerCase)
{
    struct Case {
        const char* path;
        const char* title;
    };
    // "/opt/ABC.DEF.EXE" loses its directory, is cut to "ABC" and becomes "Abc". The first
    // character keeps its case, so "mordovia-map" stays as it is. In ".hidden" the first dot is
    // also the first character, which leaves nothing, and "КАРТА" shows that the lower case
    // reaches beyond ASCII.
    for (const Case& c :
         {Case{"/opt/ABC.DEF.EXE", "Abc"}, Case{"mordovia-map", "mordovia-map"}, Case{"./Mordovia-Map", "Mordovia-map"},
          Case{"/usr/bin/MAP.old", "Map"}, Case{"/x/.hidden", ""}, Case{"/x/КАРТА.bin", "Карта"}, Case{"", ""}})
        EXPECT_EQ(ApplicationTitle(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;
}

TEST(ProgramName, AnEmptyTitleLeavesTheFileNameForDiagnostics)
{
    struct Case {
        const char* path;
        const char* title;
        const char* prefix;
    };
    for (const Case& c : {Case{"/usr/bin/mordovia-map", "mordovia-map", "mordovia-map"},
                          Case{"/x/.hidden.exe", "", ".hidden.exe"}, Case{"./.mordovia", "", ".mordovia"}}) {
        SetRunningProgram(c.path);
        EXPECT_EQ(RunningProgram().Title, c.title) << c.path;
        // When the title is empty the prefix is the whole file name, extension included, so
        // ".hidden.exe" is not cut.
        EXPECT_EQ(RunningProgram().DiagnosticPrefix(), c.prefix) << c.path;
    }
}

TEST(ErrorReport, IsCaptionedWithTheTitleEvenWhenItIsEmpty)
{
    std::vector<TErrorReport> reports;
    SetErrorReporter([&](const TErrorReport& r) { reports.push_back(r); });
    SetRunningProgram("/x/.hidden.exe");
    QApplication::setApplicationName("not this");
    // The exception must not leave RunHandler, or the lines after it would not run and the
    // reporter would stay installed.
    RunHandler([] { throw std::runtime_error("File not found"); });
    SetErrorReporter({});
    // The count is asserted because the next line indexes the vector.
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Caption, "");
}

TEST(ErrorReport, AddsAPeriodWhenTheLastCharacterSortsAfterIt)
{
    // The period is 0x2E. "d" and "2" (0x32) sort after it and get one, while a comma (0x2C), a
    // space (0x20) and the period itself do not. An empty text has no last character and stays
    // empty.
    EXPECT_EQ(ReportText("File not found"), "File not found.");
    EXPECT_EQ(ReportText("I/O error 32"), "I/O error 32.");
    EXPECT_EQ(ReportText("Ends with a period."), "Ends with a period.");
    EXPECT_EQ(ReportText("Ends with a comma,"), "Ends with a comma,");
    EXPECT_EQ(ReportText("Ends in a space "), "Ends in a space ");
    EXPECT_EQ(ReportText(""), "");
}

TEST(ErrorReport, HandlersReportTheirErrorsAndTheProgramGoesOn)
{
    std::vector<TErrorReport> reports;
    SetErrorReporter([&](const TErrorReport& r) { reports.push_back(r); });
    SetRunningProgram("/opt/TITLE.EXE");
    RunHandler([] { throw std::runtime_error("Error creating window device context"); });
    // The text of bad_alloc differs between standard libraries, so the report has fixed wording of
    // its own.
    RunHandler([] { throw std::bad_alloc(); });
    // A handler that throws nothing adds no report, which is why three calls give two.
    RunHandler([] {});
    SetErrorReporter({});
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].Caption, "Title");
    EXPECT_EQ(reports[0].Text, "Error creating window device context.");
    EXPECT_EQ(reports[1].Text, "Out of memory.");
}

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
        // The event is built by hand and passed straight to the function, so no window or keyboard
        // layout takes part.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(TypedCharacters(event), c.typed) << c.text;
    }
}

TEST(RetainedSurface, GrowsKeepingItsPixelsAndNeverShrinks)
{
    TRetainedSurface surface(QSize(10, 10), QApplication::font(), QApplication::palette());
    surface.SetBackground(Qt::green);
    surface.Clear();
    surface.Canvas().Brush.SetColor(clRed);
    surface.Canvas().Ellipse(0, 0, 5, 5);
    surface.GrowToCover(QSize(20, 8));
    EXPECT_EQ(surface.Image().size(), QSize(20, 10));
    // The box from 0 to 5 covers pixels 0 to 4, so (2, 2) is its centre, clear of the black
    // outline.
    EXPECT_EQ(surface.Image().pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(surface.Image().pixelColor(15, 5), QColor(Qt::green));
    surface.Canvas().Ellipse(14, 4, 17, 7); // the canvas draws on the grown image
    EXPECT_EQ(surface.Image().pixelColor(15, 5), QColor(Qt::red));
}

} // namespace

#include "windows1251.h"

#include <QStringDecoder>

namespace {

TEST(Windows1251, AgreesWithTheSystemsCodecInBothDirections)
{
    QStringDecoder reference("windows-1251");
    // A decoder for a name Qt does not know is invalid, and there would be nothing to compare
    // with.
    ASSERT_TRUE(reference.isValid());
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int byte = 0; byte < 256; ++byte) {
        const char b = static_cast<char>(byte);
        const QString expected = reference.decode(QByteArrayView(&b, 1));
        const char16_t ours = Windows1251ToUnicode(static_cast<unsigned char>(byte));
        if (byte == 0x98) { // undefined in the code page
            EXPECT_EQ(ours, 0xFFFD);
            // The replacement character stands for the missing one in one direction only: it must
            // not turn back into 0x98.
            EXPECT_FALSE(UnicodeToWindows1251(ours));
            continue;
        }
        ASSERT_EQ(expected.size(), 1) << byte;
        EXPECT_EQ(ours, expected.at(0).unicode()) << byte;
        EXPECT_EQ(UnicodeToWindows1251(ours), static_cast<unsigned char>(byte)) << byte;
    }
    // A Chinese character has no byte in this code page, so the result must be empty.
    EXPECT_FALSE(UnicodeToWindows1251(u'\u4E2D'));
}

} // namespace
