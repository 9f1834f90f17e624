/*
 * Checks how the region files are loaded, what is left in the table after a failure, and how many
 * points a load may hold. The fixture writes a complete set of valid files into a temporary
 * directory; tests then spoil some of them, load with that directory as the current one, and look
 * at the message, the file blamed and the entries. Files are read in order up to the first
 * failure, whose region stays as the last entry. Separate tests read a region from memory to find
 * the exact edge of the point budget, and turn errno values into messages. Sharing is tested on
 * Windows; FIFOs, links and permissions elsewhere.
 */
#include "region/load_errors.h"
#include "region/region_loader.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/inotify.h>
#endif
#endif

namespace {

namespace fs = std::filesystem;

// Builds a valid file: name, caption, position, vertex count, five header numbers, then the
// vertices (0, 0), (1, -1), (2, -2) and so on. The position tells the regions apart: number 7 lies
// at 70, 140. A negative count is written as it is, with no vertex lines after it.
std::string RegionText(std::size_t number, int vertexCount = 3)
{
    std::string text = "Name " + std::to_string(number) + "\r\nCaption " + std::to_string(number) + "\r\n";
    text += std::to_string(number * 10) + " " + std::to_string(number * 20) + "\r\n";
    text += std::to_string(vertexCount) + "\r\n11 12\r\n13 14\r\n15\r\n";
    for (int i = 0; i < vertexCount; ++i) text += std::to_string(i) + " " + std::to_string(-i) + "\r\n";
    return text;
}

// A header with `count` vertices, followed by the given vertex lines.
std::string RegionWithVertices(const std::string& count, const std::string& vertexLines)
{
    // The count and the lines are independent, so a caller can declare more vertices than it
    // supplies.
    return "N\r\nC\r\n1 2\r\n" + count + "\r\n0 0\r\n0 0\r\n0\r\n" + vertexLines;
}

// Starts each test with a valid file for every region, so a test touches only the files it is
// about. Load doesn't empty `regions`, so a test that loads twice clears it in between.
class RegionLoader : public testing::Test {
protected:
    void SetUp() override
    {
        // Files count from 1 and table entries from 0: raion5.krd becomes regions[4].
        for (std::size_t k = 1; k <= RegionCount; ++k) dir.Write(RegionFileName(k), RegionText(k));
    }

    // Loads in the fixture directory; returns the message of the error, if any.
    std::optional<std::string> Load(TPointBudget budget = TPointBudget::ForThisMachine())
    {
        // The loader looks for its files in the current directory, so the change must come before
        // the load.
        const TCurrentDirectory inFixture(dir.Path());
        try {
            LoadRegions(regions, budget);
        } catch (const ELoadError& error) {
            // Set on failure only: after a successful load `fileName` still holds what it held
            // before. Exceptions of other kinds pass through and fail the test.
            fileName = error.FileName();
            return error.what();
        }
        return std::nullopt;
    }

    TTempDir dir;
    TRegionTable regions;
    std::string fileName;
};

TEST_F(RegionLoader, LoadsAllFilesInOrder)
{
    EXPECT_EQ(Load(), std::nullopt);
    ASSERT_EQ(regions.size(), RegionCount);
    for (std::size_t i = 0; i < RegionCount; ++i) {
        const TRegion& r = regions[i];
        EXPECT_EQ(r.Caption.View(), "Caption " + std::to_string(i + 1));
        EXPECT_EQ(r.X, static_cast<int>((i + 1) * 10));
        EXPECT_EQ(r.SavedA, r.ValueA);
        EXPECT_EQ(r.SavedB, r.ValueB);
        EXPECT_EQ(r.Points.size(), 3U);
    }
    EXPECT_EQ(regions[0].Name.View(), "Name 1");
    // The header lines are "11 12" and "13 14"; the second number of each is the one that ends up
    // in ValueA and ValueB.
    EXPECT_EQ(regions[0].ValueA, 12);
    EXPECT_EQ(regions[0].SavedB, 14);
}

TEST_F(RegionLoader, MissingFileStopsWithAnEmptyLastEntry)
{
    // The first, a middle and the last file. SetUp runs again in each round to put back the file
    // the round before removed.
    for (std::size_t missing : {1U, 7U, 23U}) {
        SetUp();
        regions.clear();
        fs::remove(dir.Path() / RegionFileName(missing));
        EXPECT_EQ(Load(), "File not found") << missing;
        // The region that failed is counted too: without raion7.krd there are seven entries, six
        // loaded and one blank.
        ASSERT_EQ(regions.size(), missing);
        const TRegion& last = regions.back();
        EXPECT_TRUE(last.Name.Empty());
        EXPECT_EQ(last.X, 0);
        EXPECT_TRUE(last.Points.empty());
        EXPECT_EQ(fileName, RegionFileName(missing));
    }
}

TEST_F(RegionLoader, InvalidNumberLeavesAPartialEntryAndStops)
{
    // The 1 of "1 oops" is stored before the bad word stops the reading, so ValueC is 1 and the
    // fields checked after it are still 0. The count of 3 was read as well, but no vertex was
    // reached.
    dir.Write("raion3.krd", "N\r\nC\r\n5 6\r\n3\r\n1 oops\r\n3 4\r\n5\r\n");
    dir.Write("raion4.krd", "never read because the load stops at raion3\r\n\r\n1.5\r\n");
    EXPECT_EQ(Load(), "Invalid numeric input");
    ASSERT_EQ(regions.size(), 3U);
    const TRegion& partial = regions[2];
    EXPECT_EQ(partial.Caption.View(), "C");
    EXPECT_EQ(partial.Y, 6);
    EXPECT_EQ(partial.ValueC, 1);
    EXPECT_EQ(partial.ValueD, 0);
    EXPECT_EQ(partial.ValueB, 0);
    EXPECT_EQ(partial.ValueE, 0);
    EXPECT_EQ(partial.SavedA, 0);
    EXPECT_EQ(partial.SavedB, 0);
    EXPECT_TRUE(partial.Points.empty());
}

TEST_F(RegionLoader, EmptyAndNegativeCountFilesAreNoFailure)
{
    // Reading past the end of an empty file yields blank text and no points instead of an error.
    dir.Write("raion5.krd", "");
    // A count of -4 means no points, and the header is still taken, which SavedA shows.
    dir.Write("raion6.krd", RegionText(6, -4));
    EXPECT_EQ(Load(), std::nullopt);
    ASSERT_EQ(regions.size(), RegionCount);
    EXPECT_TRUE(regions[4].Caption.Empty());
    EXPECT_TRUE(regions[5].Points.empty());
    EXPECT_EQ(regions[5].SavedA, 12);
}

TEST_F(RegionLoader, DirectoryInPlaceOfAFileIsAccessDenied)
{
    fs::remove(dir.Path() / "raion5.krd");
    fs::create_directory(dir.Path() / "raion5.krd");
    EXPECT_EQ(Load(), "File access denied");
    EXPECT_EQ(regions.size(), 5U);
}

#ifdef _WIN32

// Opens a file for writing as another program would, sharing reading and
// writing, for the lifetime of the object.
class TWriterHoldingTheFile {
public:
    // This handle shares everything, so a refusal can only come from the loader's side, whose open
    // does not allow for another writer. The constructor doesn't throw on failure; callers ask
    // Holds().
    explicit TWriterHoldingTheFile(const fs::path& path)
        : handle_(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    // A copy would close the same handle a second time.
    TWriterHoldingTheFile(const TWriterHoldingTheFile&) = delete;
    TWriterHoldingTheFile& operator=(const TWriterHoldingTheFile&) = delete;
    ~TWriterHoldingTheFile()
    {
        if (Holds()) CloseHandle(handle_);
    }
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, which is not null, so a null check
    // would miss it.
    bool Holds() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST_F(RegionLoader, FileAnotherProgramWritesIsASharingViolation)
{
    const TWriterHoldingTheFile writer(dir.Path() / "raion4.krd");
    ASSERT_TRUE(writer.Holds());
    EXPECT_EQ(Load(), "I/O error 32");
    EXPECT_EQ(fileName, "raion4.krd");
    EXPECT_EQ(regions.size(), 4U);
}

TEST_F(RegionLoader, NoRegionFileStaysOpen)
{
    // The load ends in an exception at raion9.krd, so the loop below covers eight files read to
    // their end and one abandoned halfway.
    dir.Write("raion9.krd", "N\nC\nbad\n");
    EXPECT_EQ(Load(), "Invalid numeric input");
    // A handle the loader had left open would refuse this one, which shares nothing.
    for (std::size_t k = 1; k <= 9; ++k) {
        const HANDLE exclusive = CreateFileW((dir.Path() / RegionFileName(k)).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(exclusive, INVALID_HANDLE_VALUE) << k;
        if (exclusive != INVALID_HANDLE_VALUE) CloseHandle(exclusive);
    }
}

#else

TEST_F(RegionLoader, FifoIsRefusedAsAccessDeniedWithoutBlocking)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP()
        << "the page's region files lie in memory, where no FIFO can be; node's file system opens one as a file";
#endif
    fs::remove(dir.Path() / "raion5.krd");
    // mkfifo fails on a name that exists, hence the removal first. Nobody opens the writing end,
    // so an ordinary blocking open for reading would wait forever.
    ASSERT_EQ(mkfifo((dir.Path() / "raion5.krd").c_str(), 0600), 0);
    EXPECT_EQ(Load(), "File access denied"); // would hang here if the open blocked
    EXPECT_EQ(regions.size(), 5U);
}

#ifdef __linux__
// The first failure stops the load: a FIFO after the failing file is
// never opened (an open is what would wait for its writer). The system
// tells every open of a watched file.
TEST_F(RegionLoader, FilesAfterTheFirstFailureAreNeverOpened)
{
    dir.Write("raion4.krd", RegionWithVertices("2", "1 2\r\nx 4\r\n"));
    fs::remove(dir.Path() / "raion5.krd");
    ASSERT_EQ(mkfifo((dir.Path() / "raion5.krd").c_str(), 0600), 0);
    // Non-blocking, so that the reading loop below ends once the queue is empty instead of waiting
    // for another event.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watches are added after the files are written, so the test's own opens leave no events.
    // Descriptors are given out from 1 in this order.
    for (const char* name : {"raion4.krd", "raion5.krd", "raion6.krd"})
        ASSERT_GE(inotify_add_watch(watch, (dir.Path() / name).c_str(), IN_OPEN), 0) << name;
    EXPECT_EQ(Load(), "Invalid numeric input");
    EXPECT_EQ(fileName, "raion4.krd");
    // Aligned because the events are read in place through an inotify_event pointer.
    alignas(inotify_event) char events[4096];
    std::vector<int> opened; // watch descriptors, 1 for raion4.krd
    for (ssize_t got = read(watch, events, sizeof events); got > 0; got = read(watch, events, sizeof events))
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            opened.push_back(event->wd);
            // Events vary in length: `len` bytes of name follow the fixed part, and the step has
            // to include them.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    close(watch);
    EXPECT_EQ(opened, std::vector<int>{1}) << "only raion4.krd is opened";
}
#endif

TEST_F(RegionLoader, UnreadableFileIsAccessDenied)
{
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    fs::permissions(dir.Path() / "raion2.krd", fs::perms::none);
    EXPECT_EQ(Load(), "File access denied");
    EXPECT_EQ(regions.size(), 2U);
}

TEST_F(RegionLoader, DanglingLinkIsFileNotFoundAndLinkInPathIsInvalidFilename)
{
    fs::remove(dir.Path() / "raion2.krd");
    // A relative target is looked up beside the link, where no such file exists.
    fs::create_symlink("nowhere.krd", dir.Path() / "raion2.krd");
    EXPECT_EQ(Load(), "File not found");

    regions.clear();
    fs::remove(dir.Path() / "raion2.krd");
    // A link to itself can never be resolved; the system reports a loop, not a missing file, hence
    // the other message.
    fs::create_symlink("raion2.krd", dir.Path() / "raion2.krd");
    EXPECT_EQ(Load(), "Invalid filename");
}

TEST_F(RegionLoader, NoRegionFileStaysOpen)
{
    const auto openDescriptors = [] {
        // The descriptor that the iteration itself holds open is counted both times, so it doesn't
        // affect the comparison.
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
    };
    const auto before = openDescriptors();
    dir.Write("raion9.krd", "N\nC\nbad\n");
    EXPECT_EQ(Load(), "Invalid numeric input");
    EXPECT_EQ(openDescriptors(), before);
}

#endif

// What a machine with 8 GiB to give allows: every count up to 1 GiB of points.
TPointBudget EightGiBMachine()
{
    // The second limit is a fixed figure, so it doesn't vary with the memory of the machine
    // running the tests; the first is still this system's own.
    return {MapBytesForThisSystem(), [] { return std::uint64_t{8} << 30; }};
}

// Counts far beyond the vertex lines: honoured where the machine can hold
// them, out of memory where it cannot (2 147 483 647 points, 17 GB, on a
// machine with 8 GiB to give), and a bad vertex line reported as such
// whatever the count.
TEST_F(RegionLoader, LargeVertexCountsAreHonouredWithinWhatTheMachineCanHold)
{
    struct Case {
        const char* count;
        const char* lines;
        std::optional<std::string> error;
    };
    // The last case shows that the vertex lines are read before a huge count is refused: judged by
    // its count alone, that file would give "Out of memory" and hide the bad number.
    for (const Case& c : {Case{"20000000", "7 8\r\n9 10\r\n11 12\r\n", std::nullopt},
                          Case{"2147483647", "7 8\r\n9 10\r\n11 12\r\n", "Out of memory"},
                          Case{"2147483647", "1.5 500\r\n", "Invalid numeric input"}}) {
        regions.clear();
        dir.Write("raion5.krd", RegionWithVertices(c.count, c.lines));
        EXPECT_EQ(Load(EightGiBMachine()), c.error) << c.count << " " << c.lines;
        if (c.error) {
            EXPECT_EQ(fileName, "raion5.krd");
            ASSERT_EQ(regions.size(), 5U);
            EXPECT_EQ(regions[3].Caption.View(), "Caption 4"); // the regions before are kept
            continue;
        }
        ASSERT_EQ(regions.size(), RegionCount);
        const std::vector<TMapPoint>& points = regions[4].Points;
        ASSERT_EQ(points.size(), 20000000U);
        // The third and last line supplied is entry 2; from entry 3 on the list is filled up to
        // the declared count with zero points.
        EXPECT_EQ(points[2], (TMapPoint{11, 12}));
        EXPECT_EQ(points[3], (TMapPoint{0, 0}));
        EXPECT_EQ(points.back(), (TMapPoint{0, 0}));
    }
}

std::string VertexLines(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i) lines += std::to_string(i) + " 1\r\n";
    return lines;
}

constexpr std::uint64_t PointBytes = sizeof(TMapPoint);
// The largest 64-bit value, so this limit never decides and the other one does.
constexpr auto Plenty = [] { return ~std::uint64_t{0}; };

// The budget's edge is exact, whether the vertices come from lines or fill
// up a count, and whichever of its two limits is the lower.
TEST(PointBudget, ACountFitsExactlyUpToTheBudget)
{
    struct Case {
        int count, lines;
        std::uint64_t mapBytes, listBytes;
        bool fits;
    };
    constexpr std::uint64_t NoCap = ~std::uint64_t{0};
    // 100 points fit a limit of 100 points' bytes and 101 do not. The rows try this with all the
    // lines present, with 3 lines and the rest filled up, with no lines at all, and with the limit
    // on either side.
    for (const Case& c : {Case{100, 100, 100 * PointBytes, NoCap, true}, Case{101, 101, 100 * PointBytes, NoCap, false},
                          Case{100, 3, 100 * PointBytes, NoCap, true}, Case{101, 3, 100 * PointBytes, NoCap, false},
                          Case{100, 100, NoCap, 100 * PointBytes, true}, Case{101, 101, NoCap, 100 * PointBytes, false},
                          Case{101, 0, NoCap, 100 * PointBytes, false}}) {
        // The lambda refers to the loop's `c`, so the budget must not outlive this round.
        TPointBudget budget(c.mapBytes, [&] { return c.listBytes; });
        const std::string bytes = RegionWithVertices(std::to_string(c.count), VertexLines(c.lines));
        TMemorySource source(bytes);
        TRegionReader reader(source);
        TRegion region;
        const std::string what = std::to_string(c.count) + " of " + std::to_string(c.lines);
        if (c.fits) {
            ASSERT_NO_THROW(ReadRegion(reader, region, budget, "x.krd")) << what;
            EXPECT_EQ(region.Points.size(), static_cast<std::size_t>(c.count)) << what;
            // The capacity must equal the count, since spare room would use memory too: a list
            // grown by doubling from 1 would hold 128 places for 100 points.
            EXPECT_EQ(region.Points.capacity(), static_cast<std::size_t>(c.count)) << what << ": reserved once";
            EXPECT_LE(region.Points.capacity() * PointBytes, std::min(c.mapBytes, c.listBytes)) << what;
        } else {
            EXPECT_THROW(ReadRegion(reader, region, budget, "x.krd"), EOutOfMemory) << what;
        }
    }
}

TEST_F(RegionLoader, AllRegionsTogetherShareOneBudget)
{
    const TCurrentDirectory inFixture(dir.Path());
    // Each fixture file has 3 vertices, so this is exactly the number of points all the files hold
    // together.
    TPointBudget enough(3 * RegionCount * PointBytes, Plenty);
    EXPECT_NO_THROW(LoadRegions(regions, enough));
    EXPECT_EQ(regions.size(), RegionCount);

    regions.clear();
    // One point less: the first 22 regions take 66 of the 68 points, and the last finds 2 left
    // where it needs 3.
    TPointBudget short_(3 * RegionCount * PointBytes - PointBytes, Plenty);
    try {
        LoadRegions(regions, short_);
        // Reached only if nothing was thrown; without it the test would go on as if the error had
        // come.
        ADD_FAILURE() << "one point more than the budget loaded";
    } catch (const EOutOfMemory& error) {
        EXPECT_EQ(error.FileName(), "raion23.krd");
    }
    // Entry 21 is raion22.krd, the last region that still fitted, and it keeps its points.
    EXPECT_EQ(regions[21].Points.size(), 3U);
}

TEST_F(RegionLoader, FilesBesideTheProgramAreNotFoundFromAnotherDirectory)
{
    TTempDir elsewhere;
    const TCurrentDirectory inElsewhere(elsewhere.Path());
    // The fixture's files exist, but not in the current directory, so the load already fails at
    // the first file and leaves its one blank entry.
    EXPECT_THROW(LoadRegions(regions), EInOutError);
    EXPECT_EQ(regions.size(), 1U);
}

#ifndef _WIN32

TEST(ErrnoMapping, FollowsTheKindOfFailureNotTheNumber)
{
    struct Case {
        int error;
        const char* message;
    };
    // A null message marks errors without a text of their own, for which the expected string is
    // built from the errno value.
    for (const Case& c :
         {Case{ENOENT, "File not found"}, Case{ENOTDIR, "Invalid filename"}, Case{EMFILE, "Too many open files"},
          Case{ENFILE, "Too many open files"}, Case{EACCES, "File access denied"}, Case{EPERM, "File access denied"},
          Case{EISDIR, "File access denied"}, Case{EIO, nullptr}, Case{ENOSPC, nullptr}, Case{ETXTBSY, nullptr}})
        // Other failures say the system's own number (5 for EIO on Linux, 29 in the browser).
        EXPECT_EQ(InOutErrorMessage(FailureFromErrno(c.error)),
                  c.message != nullptr ? c.message : "I/O error " + std::to_string(c.error))
            << c.error;
    EXPECT_EQ(InOutErrorMessage({IoCode::ReadBeyondEnd}), "Read beyond end of file");
    EXPECT_EQ(InOutErrorMessage({IoCode::DiskFull}), "Disk full");
    EXPECT_EQ(InOutErrorMessage({32}), "I/O error 32");
}

#endif

} // namespace
