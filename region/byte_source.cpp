/*
 * Hands out bytes held in memory block by block, then at each later read the failure it was given.
 */
#include "region/byte_source.h"

TReadResult TMemorySource::Read(std::span<char> into)
{
    if (rest_.empty()) return {0, atEnd_};
    const std::size_t count = rest_.copy(into.data(), into.size());
    rest_.remove_prefix(count);
    return {count, {}};
}
