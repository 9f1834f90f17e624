#pragma once

#include <cstdint>

// A position on a drawing surface, in pixels from its top-left corner.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};
