#include "region/region_loader.h"

#include "region/load_errors.h"
#include "region/usable_cores.h"
#include "region/vertices_on_cores.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

void Check(TIoFailure failure, const std::string& fileName)
{
    if (failure) throw EInOutError(failure, fileName);
}

void Check(TRegionReader& reader, const std::string& fileName)
{
    Check(reader.TakeFailure(), fileName);
}

// Room for `needed` points, within the budget.
void Reserve(std::vector<TMapPoint>& points, const TPointBudget& budget, std::size_t needed, bool exact,
             const std::string& fileName)
{
    const std::size_t capacity = budget.Grow(points.capacity(), needed, exact);
    if (capacity == 0) throw EOutOfMemory(fileName);
    points.reserve(capacity);
}

// Vertex lines are read, checked and appended one at a time, so their
// errors come in file order; a count beyond the lines there are is filled
// up with (0, 0). Goes on from the points there are.
void ReadVerticesOneByOne(TRegionReader& reader, std::vector<TMapPoint>& points, std::size_t total,
                          const TPointBudget& budget, const std::string& fileName)
{
    for (std::size_t i = points.size(); i < total; ++i) {
        if (reader.AtEndOfData()) {
            // The data may have ended because a read failed: that failure
            // ends the load like any other. Otherwise every vertex line
            // still missing reads as (0, 0), and nothing is left to fail.
            Check(reader, fileName);
            if (total > points.capacity()) Reserve(points, budget, total, true, fileName);
            points.resize(total);
            break;
        }
        if (points.size() == points.capacity()) Reserve(points, budget, points.size() + 1, false, fileName);
        TMapPoint& vertex = points.emplace_back();
        vertex.X = reader.ReadNumber();
        vertex.Y = reader.ReadNumber();
        reader.SkipLine();
        Check(reader, fileName);
    }
}

// A list this long is read on every core the program may use; a shorter
// one costs less than the threads.
constexpr std::size_t OnCoresFrom = std::size_t{1} << 20;
// The bytes read at a time for the cores: the peak of a load stays near
// its points.
constexpr std::size_t WindowBytes = std::size_t{8} << 20;

// The cores' threads and buffers: made at a load's first long list, and
// kept for its other files.
class TLoadCores {
public:
    TVertexCores& Get()
    {
        if (!cores_) cores_ = std::make_unique<TVertexCores>(UsableCores(), WindowBytes);
        return *cores_;
    }

private:
    std::unique_ptr<TVertexCores> cores_;
};

// The list reserved once and filled on the cores, with the serial reader's
// points and failures; where a read of the file fails, the serial reader
// goes on from the first vertex not read, so the failure ends the load
// where it would.
void ReadLongVertexList(TRegionReader& reader, std::vector<TMapPoint>& points, std::size_t total,
                        const TPointBudget& budget, TVertexCores& cores, const std::string& fileName)
{
    TCoresOutcome outcome = cores.Read(reader, points, total);
    Check(outcome.LineFailure, fileName);
    if (!outcome.ReadFailure) return;
    TMemorySource rest({outcome.Unread.data(), outcome.Unread.size()}, outcome.ReadFailure);
    TRegionReader restReader(rest);
    ReadVerticesOneByOne(restReader, points, total, budget, fileName);
}

// The file states its count before its first vertex line: where the
// budget holds it, the list is reserved for it once and never grows while
// the lines are read (on every core, where it is long). A count beyond the
// budget grows the list as lines come, so that a bad line before the
// budget's end is still that line's error, and the load ends as out of
// memory where the budget ends.
void ReadVertices(TRegionReader& reader, TRegion& region, std::int32_t count, TPointBudget& budget, TLoadCores& cores,
                  const std::string& fileName)
{
    std::vector<TMapPoint>& points = region.Points;
    points.clear();
    const auto total = static_cast<std::size_t>(std::max(count, std::int32_t{0}));
    const bool reserved = total > 0 && budget.Grow(0, total, true) == total;
    if (reserved) points.reserve(total);
    if (reserved && total >= OnCoresFrom && UsableCores() > 1)
        ReadLongVertexList(reader, points, total, budget, cores.Get(), fileName);
    else
        ReadVerticesOneByOne(reader, points, total, budget, fileName);
    budget.Keep(points.size());
}

void ReadRegionWith(TRegionReader& reader, TRegion& region, TPointBudget& budget, TLoadCores& cores,
                    const std::string& fileName)
{
    region.Name = reader.ReadTextLine();
    reader.SkipLine();
    Check(reader, fileName);

    region.Caption = reader.ReadTextLine();
    reader.SkipLine();
    Check(reader, fileName);

    region.X = reader.ReadNumber();
    region.Y = reader.ReadNumber();
    reader.SkipLine();
    Check(reader, fileName);

    const std::int32_t vertexCount = reader.ReadNumber();
    reader.SkipLine();
    Check(reader, fileName);

    region.ValueC = reader.ReadNumber();
    region.ValueA = reader.ReadNumber();
    reader.SkipLine();
    Check(reader, fileName);

    region.ValueD = reader.ReadNumber();
    region.ValueB = reader.ReadNumber();
    reader.SkipLine();
    Check(reader, fileName);

    region.ValueE = reader.ReadNumber();
    reader.SkipLine();
    Check(reader, fileName);

    ReadVertices(reader, region, vertexCount, budget, cores, fileName);
}

void LoadRegionFile(TRegion& entry, TPointBudget& budget, TLoadCores& cores, const std::string& fileName)
{
    TFileSource file;
    Check(file.Open(fileName), fileName);
    TRegionReader reader(file);
    ReadRegionWith(reader, entry, budget, cores, fileName);
    Check(file.Close(), fileName);
    entry.SavedA = entry.ValueA;
    entry.SavedB = entry.ValueB;
}

} // namespace

std::string RegionFileName(std::size_t number)
{
    return "raion" + std::to_string(number) + ".krd";
}

void ReadRegion(TRegionReader& reader, TRegion& region, TPointBudget& budget, const std::string& fileName)
{
    TLoadCores cores;
    ReadRegionWith(reader, region, budget, cores, fileName);
}

void LoadRegions(TRegionTable& regions)
{
    TPointBudget budget = TPointBudget::ForThisMachine();
    LoadRegions(regions, budget);
}

void LoadRegions(TRegionTable& regions, TPointBudget& budget)
{
    TLoadCores cores;
    for (std::size_t number = 1; number <= RegionCount; ++number) {
        const std::string fileName = RegionFileName(number);
        try {
            LoadRegionFile(regions.emplace_back(), budget, cores, fileName);
        } catch (const std::bad_alloc&) {
            throw EOutOfMemory(fileName);
        }
    }
}
