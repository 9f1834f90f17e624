#pragma once

#include "raster/row_fill.h"

// The row fills for x86-64's vector extensions, built only for x86-64.
void FillRowAvx2(TPlaneRow planes, std::uint32_t* row, std::size_t pixels, std::uint32_t fill, std::uint32_t outline);
void FillRowAvx512(TPlaneRow planes, std::uint32_t* row, std::size_t pixels, std::uint32_t fill, std::uint32_t outline);
bool ProcessorHasAvx2();
bool ProcessorHasAvx512();
