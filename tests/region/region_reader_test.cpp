/*
 * Feeds region files, given as byte strings, to a TRegionReader and checks the fields, points and
 * failure code that come out. Most tests go through ReadFromBytes, which returns the region beside
 * the code, so that what was stored before a failure can be checked too. The number lines of a
 * file come in groups: X Y, the count, ValueC ValueA, ValueD ValueB, ValueE, then one group for
 * each vertex. Two sources defined here replace the in-memory one where the moment of a refill or
 * of a read error matters, and one test calls ReadNumber directly.
 */
#include "region/load_errors.h"
#include "region/number_token.h"
#include "region/region_loader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One region as the loader reads it, out of this machine's budget.
void ReadOnMachineBudget(TRegionReader& reader, TRegion& region, const std::string& fileName)
{
    TPointBudget budget = TPointBudget::ForThisMachine();
    ReadRegion(reader, region, budget, fileName);
}

// The region is kept even when the read failed; an empty failureCode means that no EInOutError was
// thrown.
struct ReadOutcome {
    TRegion region;
    std::optional<int> failureCode;
};

// ReadRegion fills outcome.region in place, so the values stored before a throw survive the catch.
// Only EInOutError becomes a code; an exception of an unrelated type would leave this function and
// fail the test.
ReadOutcome ReadFromBytes(const std::string& bytes)
{
    TMemorySource source(bytes);
    TRegionReader reader(source);
    ReadOutcome outcome;
    try {
        ReadOnMachineBudget(reader, outcome.region, "test.krd");
    } catch (const EInOutError& error) {
        outcome.failureCode = error.ErrorCode();
    }
    return outcome;
}

// Gives the comparisons a vector to compare with: a bare braced list cannot stand as an argument
// of EXPECT_EQ.
std::vector<TMapPoint> Points(std::initializer_list<TMapPoint> points)
{
    return points;
}

// The five values differ, so a swapped pair would show: the line "1 2" goes to ValueC and then
// ValueA, "3 4" to ValueD and then ValueB. With a count of 4, the text after the fourth vertex is
// never taken for a number.
TEST(RegionReader, ReadsTheDocumentedExample)
{
    const auto [r, failure] = ReadFromBytes("Name\r\nCaption\r\n350 420\r\n4\r\n1 2\r\n3 4\r\n5\r\n"
                                            "300 400\r\n400 400\r\n400 500\r\n300 500\r\nanything after the layout");
    EXPECT_FALSE(failure);
    EXPECT_EQ(r.Name.View(), "Name");
    EXPECT_EQ(r.Caption.View(), "Caption");
    EXPECT_EQ(r.X, 350);
    EXPECT_EQ(r.Y, 420);
    EXPECT_EQ(r.ValueC, 1);
    EXPECT_EQ(r.ValueA, 2);
    EXPECT_EQ(r.ValueD, 3);
    EXPECT_EQ(r.ValueB, 4);
    EXPECT_EQ(r.ValueE, 5);
    EXPECT_EQ(r.Points, Points({{300, 400}, {400, 400}, {400, 500}, {300, 500}}));
}

TEST(RegionReader, LfAloneReadsLikeCrLf)
{
    const std::string crlf = "N\r\nC\r\n1 2\r\n1\r\n3 4\r\n5 6\r\n7\r\n8 9\r\n";
    std::string lf;
    for (char c : crlf)
        if (c != '\r') lf += c;
    const ReadOutcome a = ReadFromBytes(crlf);
    const ReadOutcome b = ReadFromBytes(lf);
    EXPECT_EQ(a.region.Name, b.region.Name);
    EXPECT_EQ(a.region.Caption, b.region.Caption);
    EXPECT_EQ(a.region.Points, b.region.Points);
    // Fixed values as well, since two reads that went wrong in the same way would still equal each
    // other.
    EXPECT_EQ(b.region.Points, Points({{8, 9}}));
    EXPECT_EQ(b.region.ValueE, 7);
}

TEST(RegionReader, EmptyFileIsAllZeroAndNoFailure)
{
    const auto [r, failure] = ReadFromBytes("");
    EXPECT_FALSE(failure);
    EXPECT_TRUE(r.Name.Empty());
    EXPECT_TRUE(r.Caption.Empty());
    EXPECT_EQ(r.X, 0);
    EXPECT_EQ(r.Y, 0);
    // The OR of the five is 0 only when each of them is 0.
    EXPECT_EQ(r.ValueA | r.ValueB | r.ValueC | r.ValueD | r.ValueE, 0);
    EXPECT_TRUE(r.Points.empty());
}

TEST(RegionReader, MissingVertexLinesGiveZeroVertices)
{
    const auto [r, failure] = ReadFromBytes("N\nC\n1 1\n3\n0 0\n0 0\n0\n10 20\n");
    EXPECT_FALSE(failure);
    EXPECT_EQ(r.Points, Points({{10, 20}, {0, 0}, {0, 0}}));
}

// The line "10 20" is there to be left unread. The last count is the lowest 32-bit number, which
// has no positive counterpart, so code that negates it would overflow.
TEST(RegionReader, ZeroOrNegativeCountReadsNoVertexLines)
{
    for (const char* count : {"0", "-3", "-2147483648"}) {
        const auto [r, failure] = ReadFromBytes(std::string("N\nC\n1 1\n") + count + "\n0 0\n0 0\n0\n10 20\n");
        EXPECT_FALSE(failure);
        EXPECT_TRUE(r.Points.empty()) << count;
    }
}

TEST(RegionReader, RestOfAGroupsLastLineIsSkipped)
{
    // The tab separates 120 from 340, and "a remark 99" is dropped because the group already has
    // its two numbers. The blank lines before "5 6 7" are passed over, the 7 is dropped, and "1 2
    // 3" gives the vertex (1, 2).
    const auto [r, failure] = ReadFromBytes("N\nC\n120\t340 a remark 99\n2 words\n\n\n5 6 7\n8 9\n10\n1 2 3\n4 5\n");
    EXPECT_FALSE(failure);
    EXPECT_EQ(r.X, 120);
    EXPECT_EQ(r.Y, 340);
    EXPECT_EQ(r.ValueC, 5);
    EXPECT_EQ(r.ValueA, 6);
    EXPECT_EQ(r.ValueD, 8);
    EXPECT_EQ(r.ValueB, 9);
    EXPECT_EQ(r.ValueE, 10);
    EXPECT_EQ(r.Points, Points({{1, 2}, {4, 5}}));
}

TEST(RegionReader, GroupSpreadOverLinesSkipsTheRestOfItsLastLine)
{
    // X on line 3, Y alone on line 4 followed by junk; the count then comes from line 5.
    const auto [r, failure] = ReadFromBytes("N\nC\n120\n340 junk\n5\n");
    EXPECT_FALSE(failure);
    EXPECT_EQ(r.X, 120);
    EXPECT_EQ(r.Y, 340);
    // The data ends after the count, so these five are filled up, not read.
    EXPECT_EQ(r.Points.size(), 5U);
}

TEST(RegionReader, LongRunOfDigitsSplitsAfter32Bytes)
{
    // 24 zeros then 12345678 make the first 32-byte token; the last 8 digits the second.
    const std::string digits = std::string(24, '0') + "12345678" + "87654321";
    const auto [r, failure] = ReadFromBytes("N\nC\n" + digits + "\n");
    EXPECT_FALSE(failure);
    EXPECT_EQ(r.X, 12345678);
    EXPECT_EQ(r.Y, 87654321);

    // Forty nines split into 32 and 8: the first token is too large for 32 bits and sets the
    // failure, the second gives Y.
    const auto overflow = ReadFromBytes("N\nC\n" + std::string(40, '9') + "\n");
    EXPECT_EQ(overflow.failureCode, IoCode::InvalidNumericInput);
    EXPECT_EQ(overflow.region.Y, 99999999); // the second number still ran
}

TEST(RegionReader, TextLinesKeepEveryByteButCr)
{
    // The length is spelled out because the text holds a zero byte, at which a plain literal would
    // end. Of the 12 bytes only the CR is dropped, which leaves 11; the leading EF BB BF, the
    // blanks and the control bytes stay.
    const std::string name("\xEF\xBB\xBF \tA\0\x01\r\xC0\xFF ", 12);
    const auto [r, failure] = ReadFromBytes(name + "\r\n" + "Cap\rtion\r\n");
    EXPECT_FALSE(failure);
    EXPECT_EQ(r.Name.View(), std::string("\xEF\xBB\xBF \tA\0\x01\xC0\xFF ", 11));
    EXPECT_EQ(r.Caption.View(), "Caption");
}

TEST(RegionReader, TextIsCutAt255BytesAndTheNextLineIsStillTheCaption)
{
    // The 45 bytes beyond 255 are read and dropped up to the line's end; left in the data, they
    // would become the caption.
    const std::string longName(300, 'n');
    const auto [r, failure] = ReadFromBytes(longName + "\n" + "Caption\n");
    EXPECT_EQ(r.Name.View(), std::string(255, 'n'));
    EXPECT_EQ(r.Caption.View(), "Caption");

    // Exactly 255 bytes fill the text with nothing to drop, and the LF right after them must still
    // end the line.
    const auto exact = ReadFromBytes(std::string(255, 'e') + "\nC\n");
    EXPECT_EQ(exact.region.Name.View(), std::string(255, 'e'));
    EXPECT_EQ(exact.region.Caption.View(), "C");
}

// A blank line counts for the two text lines, where it is an empty name, but not before a group of
// numbers.
TEST(RegionReader, EmptyFirstLineMakesTheNextLineTheCaption)
{
    const auto [r, failure] = ReadFromBytes("\nCaption\n\n\n7 8\n");
    EXPECT_TRUE(r.Name.Empty());
    EXPECT_EQ(r.Caption.View(), "Caption");
    EXPECT_EQ(r.X, 7); // empty lines before a group are passed over
    EXPECT_EQ(r.Y, 8);
}

TEST(RegionReader, Byte26EndsTheData)
{
    // The literal is split because a digit right after \x1A would be taken into the hexadecimal
    // escape. Everything from byte 26 on counts as missing, so the count reads as 0 and no vertex
    // is made.
    const auto atLine3 = ReadFromBytes("N\nC\n\x1A"
                                       "1 2\n3\n4 5\n6 7\n8\n1 1\n");
    EXPECT_FALSE(atLine3.failureCode);
    EXPECT_EQ(atLine3.region.X, 0);
    EXPECT_TRUE(atLine3.region.Points.empty());

    // Byte 26 ends the token as the end of the data would: the 12 before it is a whole number, and
    // Y finds nothing.
    const auto inToken = ReadFromBytes("N\nC\n12\x1A"
                                       "34 5\n");
    EXPECT_EQ(inToken.region.X, 12);
    EXPECT_EQ(inToken.region.Y, 0);

    const auto inText = ReadFromBytes("Na\x1Ame\nC\n1 2\n");
    EXPECT_EQ(inText.region.Name.View(), "Na");
    EXPECT_TRUE(inText.region.Caption.Empty());
    EXPECT_EQ(inText.region.X, 0);
}

// A failure is acted on at the end of its group, not at the bad token: "12abc" fails, the 9 beside
// it is still stored, and "3 4" is not read. The count of 2 makes no points, as the read ends
// before the vertices.
TEST(RegionReader, InvalidNumberStopsAtItsGroupWithEarlierValuesStored)
{
    const auto [r, failure] = ReadFromBytes("N\nC\n1 2\n2\n12abc 9\n3 4\n5\n");
    EXPECT_EQ(failure, IoCode::InvalidNumericInput);
    EXPECT_EQ(r.X, 1);
    EXPECT_EQ(r.Y, 2);
    EXPECT_EQ(r.ValueA, 9); // the group's later step still ran
    EXPECT_EQ(r.ValueD, 0);
    EXPECT_EQ(r.ValueB, 0);
    EXPECT_EQ(r.ValueE, 0);
    EXPECT_TRUE(r.Points.empty());
}

// The vertex that fails stays in the list with the X it had read, so there are three points. The
// other two of the five are neither read nor filled up with zeros.
TEST(RegionReader, InvalidVertexKeepsTheVerticesSoFar)
{
    const auto [r, failure] = ReadFromBytes("N\nC\n1 2\n5\n0 0\n0 0\n0\n1 1\n2 2\n3 1.5\n4 4\n");
    EXPECT_EQ(failure, IoCode::InvalidNumericInput);
    ASSERT_EQ(r.Points.size(), 3U);
    EXPECT_EQ(r.Points[1], (TMapPoint{2, 2}));
    EXPECT_EQ(r.Points[2].X, 3);
}

// The comma becomes part of the token, and "100,200" as a whole is no number.
TEST(RegionReader, CommaIsNoSeparator)
{
    EXPECT_EQ(ReadFromBytes("N\nC\n100,200\n").failureCode, IoCode::InvalidNumericInput);
}

// 2 147 483 647 points are 17 GB: more than a machine with 8 GiB to give
// holds, so the read ends at the count, before any point is read.
TEST(RegionReader, AbsurdVertexCountEndsAsOutOfMemoryAtOnce)
{
    TMemorySource source("N\nC\n1 2\n2147483647\n0 0\n0 0\n0\n");
    TRegionReader reader(source);
    TRegion region;
    // The second argument answers with a fixed 8 GiB, below the 2 147 483 647 times 8 bytes asked
    // for, so a machine with more memory gives the same result.
    TPointBudget eightGiB(MapBytesForThisSystem(), [] { return std::uint64_t{8} << 30; });
    EXPECT_THROW(ReadRegion(reader, region, eightGiB, "x.krd"), EOutOfMemory);
    EXPECT_TRUE(region.Points.empty());
}

// A source that hands out its bytes and then fails.
class FailingSource final : public TByteSource {
public:
    FailingSource(std::string bytes, int error) : bytes_(std::move(bytes)), error_(error) {}
    TReadResult Read(std::span<char> into) override
    {
        // An empty string fails at the very first read, which the test of every offset needs for
        // offset 0. Later reads fail again.
        if (done_ || bytes_.empty()) return {0, FailureFromErrno(error_)};
        // All bytes go out in one read, so they must fit into the span the reader offers; the rest
        // would never be handed out.
        done_ = true;
        return {bytes_.copy(into.data(), into.size()), {}};
    }

private:
    std::string bytes_;
    int error_;
    bool done_ = false;
};

// Hands out its bytes one at a time, so every token spans a refill.
class TrickleSource final : public TByteSource {
public:
    // Keeps a view only: the bytes must outlive the source.
    explicit TrickleSource(std::string_view bytes) : rest_(bytes) {}
    TReadResult Read(std::span<char> into) override
    {
        // A count of 0 without a failure is the end of the data.
        if (rest_.empty() || into.empty()) return {};
        into[0] = rest_[0];
        rest_.remove_prefix(1);
        return {1, {}};
    }

private:
    std::string_view rest_;
};

TEST(RegionReader, BlockBoundariesDoNotChangeWhatIsRead)
{
    // More blanks than the 32 bytes a token can take, so the last number does not stand right at
    // the end of the data.
    const std::string padding(40, ' ');
    // In turn: remarks and prefixed numbers, a byte 26 inside a number, a run of digits longer
    // than one token, and a vertex that fails after its X.
    for (const std::string& bytes :
         {std::string("N\r\nC\r\n350 420 x\r\n3\r\n1 2\r\n3 4\r\n5\r\n300 400\r\n-$10 x1F\r\n") + padding,
          "N\nC\n12\x1A"
          "34 5\n" +
              padding,
          "N\nC\n" + std::string(40, '7') + "\n" + padding, "N\nC\n1 2\n1\n0 0\n0 0\n0\n1 1.5\n" + padding}) {
        const ReadOutcome whole = ReadFromBytes(bytes);
        TrickleSource trickle(bytes);
        TRegionReader reader(trickle);
        TRegion region;
        std::optional<int> failure;
        try {
            ReadOnMachineBudget(reader, region, "t.krd");
        } catch (const EInOutError& error) {
            failure = error.ErrorCode();
        }
        EXPECT_EQ(failure, whole.failureCode);
        EXPECT_EQ(region.X, whole.region.X);
        EXPECT_EQ(region.Y, whole.region.Y);
        EXPECT_EQ(region.Points, whole.region.Points);
    }
}

// The 12 before the error is still a whole number and Y reads as 0, as at the end of the data; the
// load then ends with the system's error number instead of passing for a short file.
TEST(RegionReader, ReadFailureIsRecordedAndActsAsEndOfData)
{
    FailingSource source("N\nC\n12", EIO);
    TRegionReader reader(source);
    TRegion region;
    try {
        ReadOnMachineBudget(reader, region, "x.krd");
        FAIL() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.ErrorCode(), EIO);
        EXPECT_EQ(error.what(), "I/O error " + std::to_string(EIO)); // the system's number: 5 on Linux
    }
    EXPECT_EQ(region.X, 12);
    EXPECT_EQ(region.Y, 0);
}

TEST(RegionReader, ReadFailureAtAnyOffsetEndsTheRead)
{
    const std::string bytes = "N\r\nC\r\n1 2\r\n2\r\n0 0\r\n0 0\r\n0\r\n3 4\r\n5 6\r\n";
    // The string has 37 bytes, so the last offset, 36, lacks only the final LF. Even that is an
    // error, because the rest of the last vertex's line is still to be read.
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        FailingSource source(bytes.substr(0, offset), EIO);
        TRegionReader reader(source);
        TRegion region;
        std::optional<int> failure;
        try {
            ReadOnMachineBudget(reader, region, "x.krd");
        } catch (const EInOutError& error) {
            failure = error.ErrorCode();
        }
        EXPECT_EQ(failure, EIO) << "read fails after byte " << offset;
    }
}

} // namespace

namespace {

TEST(RegionReader, LargeCountBeyondTheDataFillsZeroVerticesQuickly)
{
    // The count is 2 to the 24th, 128 MiB of points, while the data holds two vertices; the last
    // one has no line end and still counts.
    const auto [r, failure] = ReadFromBytes("N\nC\n1 1\n16777216\n0 0\n0 0\n0\n5 6\n7 8");
    EXPECT_FALSE(failure);
    ASSERT_EQ(r.Points.size(), 16777216U);
    EXPECT_EQ(r.Points[0], (TMapPoint{5, 6}));
    EXPECT_EQ(r.Points[1], (TMapPoint{7, 8}));
    EXPECT_EQ(r.Points.back(), (TMapPoint{0, 0}));
}

} // namespace

// Numbers are read where they stand in the buffer when they can be; every
// token, short or long, read there or across blocks, gives what the token
// rules give it, and the byte after it is still there.
TEST(RegionReader, ANumberReadInTheBufferGivesWhatItsTokenGives)
{
    const std::string padding(40, ' ');
    // Among these are lengths around eight digits, both ends of the 32-bit range and the first
    // value past it, and the characters next to the digits in ASCII: '/' before '0' and ':' after
    // '9'.
    for (const std::string token : {"0",          "-0",         "7",           "350",        "010",
                                    "12345678",   "99999999",   "-12345678",   "-99999999",  "123456789",
                                    "-123456789", "2147483647", "-2147483648", "2147483648", "00000000000042",
                                    "1:",         "12;3",       "1.5",         "9/",         "-",
                                    "--1",        "+7",         "$1F",         "0x1F",       "5a",
                                    "60000000000"}) {
        for (const std::string after : {"\r\n8", " 8",
                                        "\x1A"
                                        "8"}) {
            const std::string bytes = token + after + padding;
            for (const bool trickled : {false, true}) {
                TMemorySource whole(bytes);
                TrickleSource trickle(bytes);
                // Without the cast the two branches would have unrelated types and no common one
                // to bind to.
                TRegionReader reader(trickled ? static_cast<TByteSource&>(trickle) : whole);
                const std::int32_t value = reader.ReadNumber();
                const auto expected = ParseNumberToken(token);
                // Where ParseNumberToken refuses the token, ReadNumber must return 0 and leave the
                // failure to be taken.
                EXPECT_EQ(value, expected.value_or(0)) << token << (trickled ? ", trickled" : "");
                EXPECT_EQ(reader.TakeFailure().Code, expected ? 0 : IoCode::InvalidNumericInput) << token;
                // The 8 shows that reading stopped right at the token's end; after byte 26 it is
                // out of reach and the number is 0.
                EXPECT_EQ(reader.ReadNumber(), after[0] == '\x1A' ? 0 : 8) << token;
            }
        }
    }
}
