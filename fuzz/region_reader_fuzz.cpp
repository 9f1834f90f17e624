// Arbitrary bytes as one region file, through the same reading steps and
// per-file checks the loader uses. Nothing may crash, leak, read out of
// bounds, overflow or allocate without bound.
#include "region/load_errors.h"
#include "region/region_loader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TMemorySource source({reinterpret_cast<const char*>(data), size});
    TRegionReader reader(source);
    TRegion region;
    // A small budget, so that a large count is refused rather than
    // allocated, and one that fits is filled up cheaply: every input pays
    // for the points it fills.
    constexpr std::uint64_t BudgetBytes = std::uint64_t{1} << 16;
    TPointBudget budget(BudgetBytes, [] { return ~std::uint64_t{0}; });
    try {
        ReadRegion(reader, region, budget, "fuzz.krd");
        if (region.Points.capacity() * sizeof(TMapPoint) > BudgetBytes) __builtin_trap();
    } catch (const ELoadError&) {
        // A bad number or an absurd count: the loader's ordinary failures.
    }
    if (region.Name.Length() > TShortText::MaxLength || region.Caption.Length() > TShortText::MaxLength)
        __builtin_trap();
    return 0;
}
