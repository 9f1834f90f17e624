#pragma once

#include "region/byte_source.h"

#include <cstdint>
#include <span>
#include <string>

// A region file through POSIX descriptors, the way TFileSource reads one on
// Linux and, in the browser, reads the program's own files: anything but a
// regular file is refused as access denied, opening never blocks (a FIFO
// would), and failures carry errno, mapped to the loader's numbers.
// On success the descriptor is written to `handle`, TFileSource's own.
TIoFailure OpenDescriptor(const std::string& name, std::intptr_t& handle);
TIoFailure CloseDescriptor(int descriptor);
TReadResult ReadDescriptor(int descriptor, std::span<char> into);
