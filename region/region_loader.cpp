#include "region/region_loader.h"

#include "region/load_errors.h"

#include <algorithm>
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

// The file states its count before its first vertex line: where the
// budget holds it, the list is reserved for it once and never grows while
// the lines are read. A count beyond the budget grows the list as lines
// come, so that a bad line before the budget's end is still that line's
// error, and the load ends as out of memory where the budget ends. Vertex
// lines are read, checked and appended one at a time, so their errors come
// in file order; a count beyond the lines there are is filled up with
// (0, 0).
void ReadVertices(TRegionReader& reader, TRegion& region, std::int32_t count, TPointBudget& budget,
                  const std::string& fileName)
{
    std::vector<TMapPoint>& points = region.Points;
    points.clear();
    const auto total = static_cast<std::size_t>(std::max(count, std::int32_t{0}));
    if (total > 0 && budget.Grow(0, total, true) == total) points.reserve(total);
    for (std::size_t i = 0; i < total; ++i) {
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
    budget.Keep(points.size());
}

void LoadRegionFile(TRegion& entry, TPointBudget& budget, const std::string& fileName)
{
    TFileSource file;
    Check(file.Open(fileName), fileName);
    TRegionReader reader(file);
    ReadRegion(reader, entry, budget, fileName);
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

    ReadVertices(reader, region, vertexCount, budget, fileName);
}

void LoadRegions(TRegionTable& regions)
{
    TPointBudget budget = TPointBudget::ForThisMachine();
    LoadRegions(regions, budget);
}

void LoadRegions(TRegionTable& regions, TPointBudget& budget)
{
    for (std::size_t number = 1; number <= RegionCount; ++number) {
        const std::string fileName = RegionFileName(number);
        try {
            LoadRegionFile(regions.emplace_back(), budget, fileName);
        } catch (const std::bad_alloc&) {
            throw EOutOfMemory(fileName);
        }
    }
}
