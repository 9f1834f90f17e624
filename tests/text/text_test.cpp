/*
 * Checks how stored bytes become UTF-16: captions, which may hold UTF-8 or Windows-1251, and the
 * UTF-8 decoder and encoder beside them. The caption tests compare only the resulting text, while
 * the decoder test also reads the flags that tell malformed bytes from a sequence cut off at the
 * end.
 */
#include "region/short_text.h"
#include "text/caption_text.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

static_assert(CaptionLengthLimit == TShortText::MaxLength, "captions are cut where region files cut them");

TEST(CaptionText, Utf8CutShortByTheLengthLimitIsStillUtf8)
{
    std::string cut;
    while (cut.size() < TShortText::MaxLength) cut += "Саранск ";
    // One repetition is 15 bytes, seven two-byte letters and a space, so the cut splits a letter
    // only while the limit leaves an odd remainder when divided by 15.
    cut.resize(TShortText::MaxLength); // ends inside a letter
    const std::u16string text = CaptionToText(cut);
    EXPECT_TRUE(text.starts_with(u"Саранск Саранск"));
    EXPECT_EQ(text.find(u'\uFFFD'), std::u16string::npos);
}

TEST(CaptionText, ShortTextEndingLikeAnIncompleteSequenceIsWindows1251)
{
    // "ABC" and the Windows-1251 letter "Р", whose byte could begin a UTF-8 sequence.
    EXPECT_EQ(CaptionToText("ABC\xD0"), u"ABCР");
}

TEST(CaptionText, ByteOrderMarkIsNotShown)
{
    EXPECT_EQ(CaptionToText("\xEF\xBB\xBFКарта"), u"Карта");
}

TEST(CaptionText, ControlBytesAreMarkedNotDropped)
{
    // The length is passed because building the string from a plain literal would stop at the zero
    // byte.
    EXPECT_EQ(CaptionToText(std::string("ab\0cd\x01", 6)), u"ab\uFFFDcd\uFFFD");
}

TEST(Utf8, DecodesWhatEncodersWriteAndFlagsTheRest)
{
    struct Case {
        std::string bytes;
        std::u16string text;
        bool malformed;
        bool endsIncomplete;
    };
    // Rejected bytes get one U+FFFD each, but a valid beginning broken off by another byte, as E2
    // 82 before "a", gets one for both. At the end of the input the same beginning adds no text
    // and sets EndsIncomplete alone.
    for (const Case& c : {
             Case{"", u"", false, false},
             Case{"Ab\xD0\x9A\xE2\x82\xAC\xF0\x9F\x97\xBA", u"AbК€\U0001F5FA", false, false},
             Case{"\xC0\xAF", u"\uFFFD\uFFFD", true, false},                     // overlong "/"
             Case{"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD", true, false},           // overlong, three bytes
             Case{"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", true, false},           // a surrogate
             Case{"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", true, false}, // above U+10FFFF
             Case{"a\x80"
                  "b",
                  u"a\uFFFDb", true, false},
             Case{"a\xE2\x82", u"a", false, true},
             Case{"\xE2\x82"
                  "a",
                  u"\uFFFDa", true, false},
         }) {
        const TUtf8Decoding decoding = DecodeUtf8(c.bytes);
        EXPECT_EQ(decoding.Text, c.text) << c.bytes;
        EXPECT_EQ(decoding.Malformed, c.malformed) << c.bytes;
        EXPECT_EQ(decoding.EndsIncomplete, c.endsIncomplete) << c.bytes;
    }
}

TEST(Utf8, EncodingThenDecodingGivesTheTextBack)
{
    const std::u16string text = u"Саранск \U0001F5FA ~\u00A0\uFFFF";
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
    EXPECT_EQ(Utf16ToUtf8(u"a\xD800"
                          "b"),
              "a\xEF\xBF\xBD"
              "b"); // an unpaired surrogate
}

} // namespace
