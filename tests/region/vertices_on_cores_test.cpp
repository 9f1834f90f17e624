// The vertex lines read on many cores against the serial reader: the same
// points and the same failure, wherever the chunks' edges fall.
#include "tests/support/vertex_outcomes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace {

TVertexOutcome OnCores(const std::string& lines, std::size_t count, std::size_t threads, std::size_t windowBytes)
{
    TVertexCores cores(threads, windowBytes);
    TIoFailure readFailure;
    const TVertexOutcome outcome = ReadOnCores(lines, count, cores, &readFailure);
    EXPECT_FALSE(readFailure);
    return outcome;
}

std::string Repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Lines where a chunk's edge may fall inside a number, between a vertex's
// two numbers (on two lines), on a blank line, on the CR of a CR LF, in a
// bad line; and a byte 26, long tokens, remarks, a line longer than a
// window, counts beyond the lines.
const std::vector<std::string>& Lines()
{
    static const std::vector<std::string> lines{
        Repeated("123 -4567\r\n89 10\r\n", 6),
        Repeated("1\r\n2 3\r\n\r\n4\r\n\r\n\r\n5 6\r\n", 4),
        "1 2\r\n3 4\r\n5 x6\r\n7 8\r\n9 10\r\n",
        Repeated("5\r\n6 x\r\n7 8 y\r\n", 5), // a remark that a guess from its line reads as a bad number
        "1 2\r\n3 4 a remark\r\n5\t6\n7 8\r\n$1F 0x10\r\n-$10 +5\r\n",
        "10 20\r\n30\x1A"
        "40 50\r\n60 70\r\n",
        "1 2\r\n" + std::string(40, '7') + " 3\r\n4 5\r\n",
        "1 " + std::string(300, ' ') + "2\r\n3 4\r\n" + std::string(100, '\n') + "5 6\r\n",
        Repeated("12 34\n", 30),
        "1 2\r\n3 4\r\n1.5 2\r\n\r\n",
        "",
        "\r\n\r\n  \r\n",
        // Two chunks of one window read again: the first's points are still to be kept.
        std::string("\x02"
                    "4\n4\n\n2\0\0\0\n\x15\x15\x15\x15\x03\n\n\n\n\x02\x02\x03 "
                    "\n\n4\n\n\n44\n\n4\x15\x15\x15\xee\x15\x15\n\n\n\n",
                    45),
    };
    return lines;
}

TEST(VerticesOnCores, GiveTheSerialReadersPointsAndFailureWhereverTheChunksEnd)
{
    for (const std::string& lines : Lines())
        for (const std::size_t count : {1U, 3U, 7U, 40U})
            for (const std::size_t threads : {2U, 3U, 5U})
                for (const std::size_t window : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16, 20, 24, 32, 48, 4096}) {
                    const TVertexOutcome expected = ReadSerially(lines, count);
                    ASSERT_EQ(OnCores(lines, count, threads, window), expected)
                        << "lines \"" << lines << "\", count " << count << ", " << threads << " threads, window "
                        << window;
                }
}

TEST(VerticesOnCores, ALongListIsReadAsTheSerialReaderReadsIt)
{
    std::string lines;
    for (int i = 0; i < 200'000; ++i) lines += std::to_string(i) + (i % 7 == 0 ? "\r\n\r\n" : " ") + "-5\r\n";
    for (const std::size_t window : {std::size_t{4096}, std::size_t{1} << 20})
        EXPECT_EQ(OnCores(lines, 200'000, 4, window), ReadSerially(lines, 200'000)) << window;
    EXPECT_EQ(OnCores(lines, 150'000, 4, 4096), ReadSerially(lines, 150'000));
}

// A source that hands out its bytes a few at a time and then fails.
class FailingSource final : public TByteSource {
public:
    explicit FailingSource(std::string bytes) : bytes_(std::move(bytes)) {}
    TReadResult Read(std::span<char> into) override
    {
        if (bytes_.empty()) return {0, FailureFromErrno(EIO)};
        const std::size_t count = bytes_.copy(into.data(), std::min<std::size_t>(into.size(), 5));
        bytes_.erase(0, count);
        return {count, {}};
    }

private:
    std::string bytes_;
};

// A read that fails ends a long list's load where it ends a short one's:
// at the vertex that needed the bytes, after those read before it.
TEST(VerticesOnCores, AReadFailureEndsTheLoadWhereItWouldOnOneCore)
{
    const std::string lines = "1 2\r\n3 4\r\n5 6\r\n";
    constexpr std::size_t Long = std::size_t{1} << 20; // read on the cores
    for (std::size_t failAt = 0; failAt <= lines.size(); ++failAt) {
        FailingSource shortSource(RegionHeader(5) + lines.substr(0, failAt));
        FailingSource longSource(RegionHeader(Long) + lines.substr(0, failAt));
        const TVertexOutcome serial = ReadSerially("", 5, &shortSource), onCores = ReadSerially("", Long, &longSource);
        EXPECT_EQ(onCores.Failure, EIO) << failAt;
        EXPECT_EQ(onCores, serial) << "the read fails after byte " << failAt << " of the vertex lines";
    }
}

} // namespace
