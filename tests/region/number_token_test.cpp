/*
 * Runs ParseNumberToken over a table of tokens, each paired with the 32-bit value expected of it
 * or with an empty optional where it must be refused. One test body serves the whole table, so a
 * new case needs a row and no code.
 */
#include "region/number_token.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TokenCase {
    std::string token;
    std::optional<std::int32_t> value; // nullopt: invalid
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its token;
// without it the struct would be shown as raw bytes.
void PrintTo(const TokenCase& c, std::ostream* os)
{
    *os << '"' << c.token << '"';
}

class NumberTokenTest : public testing::TestWithParam<TokenCase> {};

TEST_P(NumberTokenTest, ConvertsOrRejects)
{
    const TokenCase& c = GetParam();
    EXPECT_EQ(ParseNumberToken(c.token), c.value) << "token: " << c.token;
}

const std::optional<std::int32_t> Invalid;

// Decimal tokens must fit the signed range, while hexadecimal ones may fill all 32 bits and are
// read as two's complement: $FFFFFFFF is -1, and a minus before it gives 1. Leading zeros don't
// count as digits, so $000000001 is 1 but $100000000 is refused.
INSTANTIATE_TEST_SUITE_P(
    Tokens, NumberTokenTest,
    testing::Values(
        TokenCase{"0", 0}, TokenCase{"-0", 0}, TokenCase{"+7", 7}, TokenCase{"350", 350}, TokenCase{"010", 10},
        TokenCase{"0000000000000000000000000000042", 42}, TokenCase{"2147483647", 2147483647},
        TokenCase{"-2147483648", -2147483647 - 1}, TokenCase{"2147483648", Invalid}, TokenCase{"-2147483649", Invalid},
        TokenCase{"+2147483648", Invalid}, TokenCase{"99999999999999999999", Invalid}, TokenCase{"$1F", 31},
        TokenCase{"0x1f", 31}, TokenCase{"0X1F", 31}, TokenCase{"x1F", 31}, TokenCase{"X1f", 31},
        TokenCase{"-$10", -16}, TokenCase{"+$10", 16}, TokenCase{"$7FFFFFFF", 2147483647},
        TokenCase{"$80000000", -2147483647 - 1}, TokenCase{"$FFFFFFFF", -1}, TokenCase{"-$FFFFFFFF", 1},
        TokenCase{"-$80000000", -2147483647 - 1}, TokenCase{"$100000000", Invalid}, TokenCase{"$000000001", 1},
        TokenCase{"0x00000000FFFFFFFF", -1}, TokenCase{"$0", 0}, TokenCase{"0x0", 0}, TokenCase{"12abc", Invalid},
        TokenCase{"1.5", Invalid}, TokenCase{"-", Invalid}, TokenCase{"+", Invalid}, TokenCase{"$", Invalid},
        TokenCase{"0x", Invalid}, TokenCase{"x", Invalid}, TokenCase{"--5", Invalid}, TokenCase{"+-5", Invalid},
        TokenCase{"$-5", Invalid}, TokenCase{"0x-5", Invalid}, TokenCase{"100,200", Invalid}, TokenCase{"$G", Invalid},
        TokenCase{"0$1", Invalid}, TokenCase{"$$1", Invalid}, TokenCase{"0xx1", Invalid}, TokenCase{"1e5", Invalid},
        TokenCase{"\xC0", Invalid}, TokenCase{"", Invalid}));

} // namespace
