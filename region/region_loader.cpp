#include "region_loader.h"

#include "load_errors.h"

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

void ReadVertices(TRegionReader& reader, TRegion& region, std::int32_t count, const std::string& fileName)
{
    region.Points.clear();
    if (count > MaxRegionVertices) throw EOutOfMemory(fileName);
    if (count > 0) region.Points.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        if (reader.AtEndOfData()) {
            // The data may have ended because a read failed: that failure
            // ends the load like any other. Otherwise every vertex line
            // still missing reads as (0, 0), and nothing is left to fail.
            Check(reader, fileName);
            region.Points.resize(static_cast<std::size_t>(count));
            return;
        }
        TMapPoint& vertex = region.Points.emplace_back();
        vertex.X = reader.ReadNumber();
        vertex.Y = reader.ReadNumber();
        reader.SkipLine();
        Check(reader, fileName);
    }
}

void LoadRegionFile(TRegion& entry, const std::string& fileName)
{
    TFileSource file;
    Check(file.Open(fileName), fileName);
    TRegionReader reader(file);
    ReadRegion(reader, entry, fileName);
    Check(file.Close(), fileName);
    entry.SavedA = entry.ValueA;
    entry.SavedB = entry.ValueB;
}

} // namespace

std::string RegionFileName(std::size_t number)
{
    return "raion" + std::to_string(number) + ".krd";
}

void ReadRegion(TRegionReader& reader, TRegion& region, const std::string& fileName)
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

    ReadVertices(reader, region, vertexCount, fileName);
}

void LoadRegions(TRegionTable& regions)
{
    for (std::size_t number = 1; number <= RegionCount; ++number) {
        const std::string fileName = RegionFileName(number);
        try {
            LoadRegionFile(regions.emplace_back(), fileName);
        } catch (const std::bad_alloc&) {
            throw EOutOfMemory(fileName);
        }
    }
}
