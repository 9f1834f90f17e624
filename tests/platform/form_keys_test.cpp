#include "backend/system.h"
#include "null/null_peers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The form gives its key handler each typed character as the system's code
// page writes it, in the order typed, and nothing for a character the code
// page lacks.
TEST(FormKeys, TheHandlerIsGivenEachCharacterAsTheCodePagesByte)
{
    TNullScreen screen;
    TForm form(std::make_unique<TNullFormPeer>(screen));
    std::string given;
    form.OnKeyPress = [&](char& key) { given += key; };

    const std::u16string typed = u"a\u0444\u20AC\x01\U0001F600d";
    std::string expected;
    for (const char16_t c : typed)
        if (const auto byte = ThisBackend().CodePageByte(c)) expected += static_cast<char>(*byte);
    ASSERT_TRUE(ThisBackend().CodePageByte(u'a') && !ThisBackend().CodePageByte(u'\xD83D'))
        << "ASCII has its byte and half a surrogate pair none in every code page";

    for (const char16_t c : typed) TNullFormPeer::Type(form, c);
    EXPECT_EQ(given, expected);
    EXPECT_EQ(given.front(), 'a');
    EXPECT_EQ(given.back(), 'd');
}

} // namespace
